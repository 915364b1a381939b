#pragma once

#include <gmock/gmock.h>

#include "core/popup/PopupBox.h"
#include "driver/Driver.h"
#include "platform/base/Log.h"

// The whole game under the driver, for tests that mix script lines with looks at the game's state.
class GameTest : public testing::Test {
protected:
    ~GameTest() override { EXPECT_THAT(Log::Faults(), testing::IsEmpty()); }

    // Lines of a driver script; includes are relative to the repository's root.
    void Play(std::initializer_list<std::string_view> lines);
    void Play(const std::vector<std::string>& lines);

    Driver driver;
};
