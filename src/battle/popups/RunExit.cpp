/*
 * Leaves a run for the lobby or the next run through one helper, which resets the speed, the run's
 * data and the looping sound before it loads the scene.
 */
#include "battle/popups/RunExit.h"

#include "core/audio/AudioManager.h"
#include "core/player/UserManager.h"

namespace {

void Leave(SceneType next, SceneType from) {
    UserManager::SetTimeScale(1);
    UserManager::Ins().ingameData = {};
    AudioManager::Ins().PlayLoopSFX("");
    LoadManager::LoadScene(next, from);
}

}  // namespace

void LeaveForLobby(SceneType from) {
    Leave(SceneType::Lobby, from);
}

void StartNextRun(const InGameBonusReward& granted, SceneType from) {
    Leave(SceneType::Game, from);
    // Must follow Leave, which replaces ingameData with an empty value and would wipe the reward.
    UserManager::Ins().ingameData.inGameBonusReward = granted;
}

bool StopIfKicked() {
    if (!UserManager::Ins().isUserKick) return false;
    UserManager::SetTimeScale(1);
    UserManager::Ins().OnUserKickPopup();
    return true;
}
