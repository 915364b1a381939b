/*
 * Handles the end of a monster, killed by the player or still standing when a round closes, and
 * settles the reward or the lost lives. Fall marks which case it is in isRoundDie, and
 * OnDieAnimEnd later reads that flag to call PayKill or TakeLives. Kill counters and the ori draw
 * are settled at once in OnDie, while gold and lives wait for the end of the animation. The run's
 * totals are shared through CurrentRun, and boss state through gameManager.
 */
#include "battle/field/FieldEffects.h"
#include "battle/hud/RunHud.h"
#include "battle/icons/UIIconAnimation.h"
#include "battle/monsters/HealthBar.h"
#include "battle/monsters/MonsterObject.h"
#include "battle/quests/QuestManager.h"
#include "battle/run/CurrentRun.h"
#include "battle/run/InfiniteModeManager.h"
#include "battle/run/RunRules.h"
#include "core/audio/AudioManager.h"
#include "core/util/AnimationEnd.h"
#include "platform/base/Log.h"

namespace {

// A kill is paid by then even if its animation never reports an end.
constexpr float kLongestDeath = 5;
constexpr float kSparkleDelay = 0.2f;

}  // namespace

void MonsterObject::Fall(bool survived) {
    isRoundDie = survived;
    isDie = true;
    if (sliderHealth) sliderHealth->Host().Destroy();
    if (objFireEffect) objFireEffect->Destroy();
}

void MonsterObject::OnDie() {
    Fall(false);
    animator_->Play("Die");
    ShowEffect(IsBoss() ? FieldEffect::Merge : FieldEffect::Pop, Host());
    NGInGameData& run = CurrentRun();
    // A draw of 0 leaves the flag unset, so the next kill draws again; a positive draw sets it and
    // later kills skip the draw while it stays set.
    if (!run.isMonsterOriGetting) {
        oriCount = GetMonsterOriCount();
        run.isMonsterOriGetting = oriCount > 0;
    }
    After(Hastened(kLongestDeath), &MonsterObject::OnDieAnimEnd);
    if (IsBoss()) {
        gameManager->bossKillCheck = true;
        ++run.BossKill;
    } else if (!gameManager->IsBossRound()) {
        // A minion killed during a boss round reaches neither branch, so it adds to no counter.
        gameManager->bossKillCheck = false;
        ++run.MonsterKill;
    }
    QuestManager::InGameQuestDoneCheck();
}

int MonsterObject::GetMonsterOriCount() {
    return DrawMonsterOri(CurrentRun(), FindOdds());
}

void MonsterObject::OnRoundDie() {
    Fall(true);
}

void MonsterObject::PlayWin() {
    animator_->Play("Win");
}

// Removes the monster at once, with no animation, counter or payment.
void MonsterObject::OnResurrectDie() {
    Fall(false);
    Host().Destroy();
}

void MonsterObject::OnDieAnimEnd() {
    // Both the animation's end and the timer from OnDie can arrive here; the first settles the
    // death and a later one returns, so nothing is paid twice.
    if (std::exchange(isDieAnimPlay, true)) return;
    animationEnd->isAnimEnd = false;
    // The delay keeps the monster in place while the next line still reads its position.
    Host().Destroy(float(Hastened(delayDieAnim)));
    isRoundDie ? TakeLives() : PayKill();
}

void MonsterObject::PayKill() {
    const RunHud& hud = *gameManager->hud;
    UIIconAnimation::Fly(PUIIconType::MonsterDieGold, Position(), *hud.imgGoldIcon);
    AddGold(IsBoss() ? TitleRow<InfiniteBoss>().BOSS_KILL_GOLD : TitleRow<InfiniteMode>().DEFALUT_MONSTER_GOLD);

    NGInGameData& run = CurrentRun();
    if (oriCount <= 0 || !run.inGameBonusReward) return;
    // A drop that would pass the maximum is skipped whole, not trimmed: with 9 counted and a
    // maximum of 10, a drop of 3 gives nothing, while a drop of 1 still fits.
    if (run.monsterOriCount + oriCount > run.inGameBonusReward->monsterOriMaxCount) return;
    Log::Info("iconAnimation Instantiate MonsterKillOri");
    UIIconAnimation::Fly(PUIIconType::MonsterKillOri, Position(), *hud.imgDarazadezu, oriCount);
    // A boss's drop flies but is not counted; the rewards are balanced on that.
    if (!IsBoss()) run.monsterOriCount += oriCount;
    // The sparkle hangs from the spawn point and its timer runs on gameManager, because this
    // monster is already due to be destroyed.
    GameObject& sparkle = ShowEffect(FieldEffect::Ori, *gameManager->MonsterSpawnPoint);
    sparkle.SetPosition(Position());
    sparkle.SetActive(false);
    gameManager->After(Hastened(kSparkleDelay), Bind(&sparkle, [&sparkle] { sparkle.SetActive(true); }));
}

void MonsterObject::TakeLives() {
    UIIconAnimation::Fly(PUIIconType::MonsterDieRound, Position(), *gameManager->hud->imgLifeIcon);
    // Each survivor of a boss round costs DEFALUT_BOSS_DIE, but the exchange clears bossKillCheck,
    // so three surviving minions take back one boss kill, not three. In other rounds an ordinary
    // monster costs one life and a boss none.
    if (gameManager->IsBossRound()) {
        // A killed boss does not count while one of its minions survives.
        if (!IsBoss() && std::exchange(gameManager->bossKillCheck, false)) --CurrentRun().BossKill;
        gameManager->OnLifeMinus(TitleRow<InfiniteMode>().DEFALUT_BOSS_DIE, delayDieAnim);
    } else if (!IsBoss()) {
        gameManager->roundBossCheck = false;
        gameManager->OnLifeMinus(1, delayDieAnim);
    }
    AudioManager::Ins().PlayDIR(PAudioSFX::SlimeDown);
}
