/*
 * Takes lives when a round runs out and leads the run to its end or to its one revival. TimeOut
 * hands the survivors over and opens the next wait, even when the run has just been lost.
 * isGameOver then freezes that wait, and OnResurrect lets it go on. The defeat scene and the
 * result follow _OnGameOver as two separate delayed steps.
 */
#include "battle/hud/RunHud.h"
#include "battle/mine/MineManager.h"
#include "battle/monsters/MonsterObject.h"
#include "battle/popups/PopupParams.h"
#include "battle/run/CurrentRun.h"
#include "battle/run/InfiniteModeManager.h"
#include "battle/run/RunRules.h"
#include "battle/slimes/TowerObject.h"
#include "core/audio/AudioManager.h"
#include "core/popup/Dialogs.h"

namespace {

constexpr float kWinStagger = 0.1f;
constexpr float kDefeatDelay = 2;
constexpr float kResultDelay = 4.5f;
constexpr float kResultShade = 0.8f;
constexpr int kRevivedLife = 10;

}  // namespace

// Counts one life for each survivor. The real loss, which is larger in a boss round, follows as each one leaves.
void InfiniteModeManager::TimeOut() {
    // The list is emptied first, so the wave no longer counts as living while its monsters play
    // their exit.
    const std::vector<Ref<MonsterObject>> survivors = std::exchange(monsterObjects, {});
    for (int k = 0; k < Count(survivors); ++k) {
        if (survivors[k]) _OnMonsterRoundDie(*survivors[k], k);
    }
    // With 3 lives and 3 survivors the run is lost here already, before the single losses arrive;
    // OnLifeMinus then finds isGameOver set and does not end it again.
    if (mineManager->Life <= Count(survivors)) _OnGameOver();
    _OnWaitTimeStart(PauseAfterTimeOut(Count(survivors)));
}

void InfiniteModeManager::_OnMonsterRoundDie(MonsterObject& monster, int index) {
    if (!monster.IsSetUp()) return monster.Host().Destroy();
    monster.OnRoundDie();
    // The survivors react one after another: the first at once, the fourth after 0.3 seconds, or
    // 0.15 at a time scale of 2.
    monster.After(Hastened(float(index) * kWinStagger), &MonsterObject::PlayWin);
}

void InfiniteModeManager::OnLifeMinus(int value, float delayTime) {
    if (roundBossCheck && IsBossRound() && gameState == GameState::Wait) return;
    roundBossCheck = true;
    const int life = mineManager->Life -= value;
    if (life <= 0 && !isGameOver) _OnGameOver();
    // The label gets the value of this very loss. Two losses of 1 from 10 lives show 9 and then 8,
    // even if both are taken before the first delay is over.
    After(Hastened(delayTime), [this, life] { hud->ShowLife(life); });
}

// The run ends at once, in a wave or in a wait: the popups that hold the game close first, so that the result follows
// at the speed of a plain game over.
void InfiniteModeManager::OnKicked() {
    mineManager->Life = endSecond = 0;
    if (isGameOver) return;
    // The quest popup's subject belongs to the UserManager, so its waiting subscription is used up
    // here rather than left for a later publish. That callback restores the speed from before the
    // hold, so it has to run before _OnGameOver sets the speed to 1.
    if (popupBoxIngameQuest) UserManager::Ins().OnClickSubjectReturn.Publish(true);
    for (Ref<GameObject>* hold : {&objPopupBoxPause, &popupBoxIngameQuest, &popupBoxSlimeProbability}) {
        Dialogs::Dismiss(*hold);
    }
    OnLifeReflash();
    _OnGameOver();
}

void InfiniteModeManager::OnLifeReflash() {
    hud->txLife->SetText(Format("x {0}", mineManager->Life));
}

void InfiniteModeManager::_OnGameOver() {
    isGameOver = true;
    ClearGate();
    // The delays below count game time, so they must start from the normal speed and not from a
    // fast or stopped one.
    SetGameSpeed(1);
    hud->ShowSpeed(gameSpeed());
    mineManager->OnGameOver();
    hud->txTimer->SetText("");
    hud->StopAlarm();
    After(kDefeatDelay, [this] {
        OnTileReset();
        PlayOnField("End", "Lose");
        hud->objWarring->SetActive(false);
        AudioManager::Ins().PlayBGM("");
    });
    After(kResultDelay, &InfiniteModeManager::OpenResult);
}

void InfiniteModeManager::OpenResult() {
    hud->ShowLife(0);
    Dialogs::Dismiss(popupBoxIngameQuest);
    const auto param = MakeParam<PopupBoxGameOverParam>();
    param->infinitemode = this;
    param->NoTouchAlpha = kResultShade;
    popupBoxGameOver = PopupBox::Ins().Show(PopupBoxType::PopupBoxGameOver, param);
}

void InfiniteModeManager::PlayOnField(std::string_view candleState, std::string_view slimeState) {
    for (const Ref<Animator>& candle : animCandles) candle->Play(candleState);
    for (const Ref<TowerObject>& tower : CurrentRun().towerObjects) {
        if (tower) tower->slimeObject->OnPlayAnim(slimeState);
    }
}

// The next round start adds 1 again, so the lost round is played once more.
void InfiniteModeManager::OnResurrect() {
    // The exchange lets the first call through and turns later ones away, so a run is revived
    // once.
    if (std::exchange(isResurrect, true)) return;
    NGInGameData& run = CurrentRun();
    run.resurrect = true;
    Dialogs::Dismiss(popupBoxGameOver);
    mineManager->Life = kRevivedLife;
    AddGold(TitleRow<InfiniteMode>().Resurrect);
    // Losing in round 12 leaves 11 here, and the end of the wait makes it 12 again.
    --run.Round;
    // Must be cleared before CourGameTime, since the timer loop ends at once while it is true.
    isGameOver = false;
    isMerge = false;
    SetGameSpeed(1);
    _OnMonsterCountTextReflash();
    OnLifeReflash();
    CourGameTime();
    PlayOnField("Idle", "Idle");
    mineManager->OnGoldImageReflash();
    UserManager::Ins().OnGoldCountChange.Publish(true);
    AudioManager::Ins().PlayBGM("Game");
}
