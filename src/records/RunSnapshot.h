#pragma once

#include "platform/base/Record.h"

// Where a run stands when it is revived; "InGameData" of the function "GameResurrect".
struct RunSnapshot {
    int Round = 0;
    int ResurrectRound = 0;
    int Gold = 0;
    int MineLevel = 0;
    int mineOriCount = 0;
    int monsterOriCount = 0;
    RECORD(RunSnapshot, Round, ResurrectRound, Gold, MineLevel, mineOriCount, monsterOriCount)
};
