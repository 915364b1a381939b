#pragma once

#include "core/popup/PopupBoxBaseParam.h"
#include "records/Arena.h"

struct PopupBoxArenaResultChartParam : PopupBoxBaseParam {
    ArenaPartyInfo arenaMyPartyInfo;
    ArenaPartyInfo arenaOpponentPartyInfo;
    // As the player's side sees it.
    EArenaBattleResult battleResult = EArenaBattleResult::Win;
    // The battle's length in seconds.
    int endTime = 0;
};
