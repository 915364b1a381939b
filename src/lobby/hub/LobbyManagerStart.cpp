/*
 * Leads from the play button to the game scene. OnClickGameStart sends a player who has not
 * cleared the tutorial there, and others to the choice of a map unless starts are blocked. That
 * choice leads to RequestStart, and the answer, OnGameStartAck, stores the run's reward and boost
 * before it loads the game.
 */
#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/scenes/LoadManager.h"
#include "lobby/hub/LobbyManager.h"
#include "lobby/hub/LobbyRules.h"
#include "strings/Lobby.h"

void LobbyManager::OnClickGameStart() {
    if (isGameStart) return;
    UserManager& user = UserManager::Ins();
    if (!user.userInfo.isTutoClear) {
        user.ingameData = {};
        return LoadManager::LoadScene(SceneType::Tuto, SceneType::Lobby);
    }

    const std::vector<ManageData>& schedule = TitleTable<ManageData>();
    if (schedule.empty()) return;
    if (IsStartBlocked(schedule.front(), user.nowTime())) {
        Dialogs::Notice(Str::GameStartBlocked);
    } else {
        Open(PopupBoxType::PopupBoxMapselect);
    }
}

void LobbyManager::RequestStart(bool isAds) {
    // Sets the flag and tests its old value in one step, so a second call before the answer sends
    // nothing.
    if (std::exchange(isGameStart, true)) return;
    LoadingSetActive(true);
    PlayFabManager::Ins().GameStartReq(isAds);
}

void LobbyManager::OnGameStartAck(const std::optional<InGameBonusReward>& reward) {
    LoadingSetActive(false);
    isGameStart = false;
    // Reached with the flag and the popup already reset, so a refused start can be tried again.
    if (!reward) return;

    UserManager& user = UserManager::Ins();
    user.ingameData.inGameBonusReward = reward;
    user.ingameData.mineBoost = user.HasBoost(EBuffName::mineboost);
    LoadManager::LoadScene(SceneType::Game, SceneType::Lobby);
}

void LobbyManager::LoadingSetActive(bool value) {
    Dialogs::SetLoading(objPopupBoxLoading, value, PopupCanvasType::Popup_Bottom);
}
