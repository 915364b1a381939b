#pragma once

#include "core/scenes/LoadManager.h"
#include "records/InfiniteMode.h"

// The ways out of a run. Each leaves a fresh run state behind and the game at its normal speed.

void LeaveForLobby(SceneType from);
void StartNextRun(const InGameBonusReward& granted, SceneType from);
// A kicked player gets the kick notice and goes nowhere. Returns whether that is the case.
bool StopIfKicked();
