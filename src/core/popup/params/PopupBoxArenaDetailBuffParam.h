#pragma once

#include <vector>

#include "core/popup/PopupBoxBaseParam.h"
#include "records/ArenaBuffs.h"

// The buffs whose totals the popup shows: the player's own, or those of a party in the ranking.
struct PopupBoxArenaDetailBuffParam : PopupBoxBaseParam {
    std::vector<ArenaBuffInfo> arenaBuffInfo;
};
