#pragma once

#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "platform/Engine.h"
#include "platform/system/TemporaryFolder.h"

// A headless engine with an empty scene, on a virtual clock and in a fresh user folder.
// The test fails if a fault is left in the log; one that expects faults calls `Log::Reset` once it has seen them.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // Stops the engine and starts a new one on the same folder.
    void Restart();
    static bool WasLogged(std::string_view part);

    const DateTime start{2026, 1, 5, 9};
    TemporaryFolder folder;
    std::optional<Engine> engine;
};
