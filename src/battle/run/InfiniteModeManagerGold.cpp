/*
 * Pays out at the end of a round and keeps the gold and Darazadezu labels in step with the run.
 * OnGoldChange refreshes what depends on the sum, such as upgrade buttons and quests, while
 * OnGoldCountChange moves the label. The label runs as a coroutine, with beforeGold as the sum it
 * last settled on and isGoldCountCour allowing one count at a time.
 */
#include "battle/hud/RunHud.h"
#include "battle/mine/MineManager.h"
#include "battle/quests/QuestManager.h"
#include "battle/run/CurrentRun.h"
#include "battle/run/InfiniteModeManager.h"
#include "battle/run/RunRules.h"
#include "core/audio/AudioManager.h"
#include "platform/base/Random.h"

namespace {

constexpr float kCountUpSeconds = 0.5f;
constexpr float kEarliestFind = 1;
constexpr float kLatestFind = 6;

}  // namespace

void InfiniteModeManager::_OnWaitTimeStart(int waitTime) {
    endSecond = waitTime;
    gameState = GameState::RoundWait;
    AddGold(TitleRow<InfiniteMode>().DEFALUT_ROUND_GOLD);
    mineManager->OnMineGold();
    // Published after the payments above, so that the label counts towards a sum that already
    // contains them.
    UserManager::Ins().OnGoldCountChange.Publish(true);
    if (const int found = _GetMineOriCount(); found > 0) {
        mineManager->Run(mineManager->OnOriGetAnim(found, Random::Range(kEarliestFind, kLatestFind)));
    }
}

int InfiniteModeManager::_GetMineOriCount() {
    return DrawMineOri(CurrentRun(), FindOdds());
}

void InfiniteModeManager::OnGoldChange() {
    RefreshUpgradeButtons();
    QuestManager::InGameQuestDoneCheck();
}

void InfiniteModeManager::OnGoldCountChange() {
    if (beforeGold < CurrentRun().Gold()) AudioManager::Ins().PlaySFX(PAudioSFX::Coin);
    Run(OnCourGoldCount(float(CurrentRun().Gold()), float(beforeGold)));
}

// A rise is counted up and a fall is shown at once. Changes during a count show when it ends.
Routine InfiniteModeManager::OnCourGoldCount(float target, float current) {
    if (std::exchange(isGoldCountCour, true)) co_return;
    // The whole gain takes half a second whatever its size: from 100 to 300 the rate is 400 a
    // second, or 10 per frame of 0.025 seconds. The last step can overshoot, so the text is capped
    // at the target.
    const float rate = (target - current) / kCountUpSeconds;
    while (current < target) {
        // At least one step of the float, or a small gain on a large sum would never arrive.
        current = std::max(current + rate * Time::Delta(), std::nextafter(current, target));
        hud->txGold->SetText(FormatNumber(SaturateToInt(std::min(current, target))));
        co_await NextFrame();
    }
    // Reads the sum again instead of using the target, because calls made during the count
    // returned at once and their changes would be lost.
    beforeGold = CurrentRun().Gold();
    hud->txGold->SetText(FormatNumber(beforeGold));
    isGoldCountCour = false;
}

void InfiniteModeManager::OnDarazadezuChange(bool fromMonster) {
    const NGInGameData& run = CurrentRun();
    hud->txDarazadezu->SetText(Format("{0}", run.Darazadezu()));
    // The flag is stored as text, so only the exact word "true" counts.
    if (!fromMonster && run.inGameBonusReward && run.inGameBonusReward->buyMineBoost == "true") {
        hud->mineBoostAnimator->SetTrigger("Active");
    }
}

void InfiniteModeManager::OnPlayGoldIconAnim(std::string_view aniStr) {
    if (Animator* animator = hud->imgGoldIcon->Get<Animator>()) animator->Play(aniStr);
}
