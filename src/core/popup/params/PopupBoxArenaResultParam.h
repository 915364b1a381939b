#pragma once

#include <vector>

#include "core/popup/PopupBoxBaseParam.h"
#include "records/ArenaBattle.h"

struct PopupBoxArenaResultParam : PopupBoxBaseParam {
    // The player's side first; its `battleResult` is the battle's result from the player's view.
    std::vector<TeamInfo> teamInfo;
};
