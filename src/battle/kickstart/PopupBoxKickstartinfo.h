#pragma once

#include <array>

#include "battle/slimes/SlimeRecords.h"
#include "core/popup/PopupBoxBase.h"

// The kick start's price for each number of stars.
class PopupBoxKickstartinfo : public PopupBoxBase {
public:
    void Build() override;
    void OnStart() override;

private:
    std::array<Ref<Label>, kTopSlimeLevel> txPriceList;
};
