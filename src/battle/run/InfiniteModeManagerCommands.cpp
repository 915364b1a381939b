/*
 * Handles the buttons of the run and the loss of focus. The popups for pause, quests and
 * probabilities share one pattern: show the popup, keep its reference so that it cannot open
 * twice, then stop the game through HoldUntil until its subject publishes. Changing the speed or
 * holding the game first cancels an open merge.
 */
#include "battle/hud/RunHud.h"
#include "battle/hud/SlimeInfoPanel.h"
#include "battle/popups/PopupParams.h"
#include "battle/run/CurrentRun.h"
#include "battle/run/FieldReport.h"
#include "battle/run/InfiniteModeManager.h"
#include "battle/slimes/TowerObject.h"
#include "core/popup/Dialogs.h"
#include "platform/system/Application.h"
#include "records/RunPace.h"

namespace {

constexpr float kSpeedStep = 0.5f;

}  // namespace

void InfiniteModeManager::OnClickGameSpeedChange() {
    if (isGameOver) return;
    if (isMerge) OnTileReset();
    const float faster = gameSpeed() + kSpeedStep;
    // The speed climbs in steps of 0.5, as from 1 to 1.5, and returns to 1 when the next step
    // would pass kTopRunSpeed.
    SetGameSpeed(faster > kTopRunSpeed ? 1 : faster);
    hud->ShowSpeed(gameSpeed());
}

// Holds nest: each brings back the speed that it found.
void InfiniteModeManager::HoldUntil(Subject<bool>& released) {
    if (isMerge) OnTileReset();
    // The speed is captured here, before it is set to 0 below. If a second hold opens over one
    // taken at 1.5, it captures 0 and restores 0, and only the first one brings back 1.5.
    released.SubscribeOnce(this, [this, speed = gameSpeed()] {
        SetGameSpeed(speed);
        OnTileReset();
        // The exchange forgets the held slime, so a later release does not put it back a second
        // time. A slime without a tile has no place to return to.
        if (const Ref<TowerObject> held = std::exchange(currentTowerObject, nullptr); held && held->Tile()) {
            held->OnPostionReset();
        }
    });
    SetGameSpeed(0);
}

void InfiniteModeManager::OnClickPause() {
    if (isGameOver || objPopupBoxPause) return;
    const auto param = MakeParam<PopupBoxPauseParam>(PopupCanvasType::Popup_Bottom, true);
    objPopupBoxPause = PopupBox::Ins().Show(PopupBoxType::PopupBoxPause, param);
    // No popup means no hold, since nothing would then publish the return and the game would stay
    // at speed 0.
    if (objPopupBoxPause) HoldUntil(param->subjectReturn);
}

void InfiniteModeManager::OnClickQuest() {
    if (isGameOver || objPopupBoxPause || popupBoxIngameQuest) return;
    popupBoxIngameQuest = PopupBox::Ins().Show(PopupBoxType::PopupBoxIngameQuest);
    if (popupBoxIngameQuest) HoldUntil(UserManager::Ins().OnClickSubjectReturn);
}

void InfiniteModeManager::OnClickPercentInfo() {
    if (isGameOver || popupBoxSlimeProbability) return;
    const auto param = MakeParam<PopupBoxSlimeProbabilityParam>(PopupCanvasType::Popup_Bottom, true);
    popupBoxSlimeProbability = PopupBox::Ins().Show(PopupBoxType::PopupBoxSlimeProbability, param);
    if (popupBoxSlimeProbability) HoldUntil(param->subjectReturn);
}

void InfiniteModeManager::OnApplicationPause(bool paused) {
    if (IsTutorial()) return;
    // The first pause event after an advertisement uses up the flag, whichever way it points. It
    // applies the run's own speed again, which is 0 if a popup holds the game.
    if (std::exchange(isAds, false)) {
        Time::SetScale(gameSpeed());
    } else if (paused) {
        OnClickPause();
    }
}

void InfiniteModeManager::OnSlimeInfoReflash(const NGSlimeInfo& slimeInfo) {
    UISlimeInfo = slimeInfo;
    hud->objSlimeInfo->Show(slimeInfo);
}

void InfiniteModeManager::OnClickErrorDebug() {
    Application::SetClipboard(FieldReport(CurrentRun(), Count(monsterObjects), *tileMapParent, mergeSlimes));
    Dialogs::Toast("현재 시점 로그를 저장했습니다. 라인에 붙혀넣어주세요.", 1, PopupCanvasType::Popup_Middle);
}
