/*
 * Gives bosses their pace and runs their skills. ShieldCycle and SummonCycle are routines that
 * wait, change the boss's state and wait again, while RelaySummons turns the animation's events
 * into minions frame by frame. They share moveSpeed with the freeze: whoever ends a skill restores
 * the speed only if the boss is not frozen, and otherwise the end of the freeze does it.
 */
#include "battle/monsters/BlackBoss.h"
#include "battle/monsters/MonsterObject.h"
#include "battle/monsters/MonsterTemplates.h"
#include "battle/run/CurrentRun.h"
#include "battle/run/InfiniteModeManager.h"
#include "platform/base/Log.h"

namespace {

constexpr float kBlackPace = 0.7f;
constexpr float kShieldPace = 0.85f;
constexpr float kLightPace = 1.4f;
constexpr float kPaceBehindShield = 0.5f;
// No new cycle starts with this few seconds of the round left.
constexpr int kLastShield = 4;
constexpr int kLastSummons = 9;
constexpr float kSummonsInBossHealth = 100;

}  // namespace

void MonsterObject::StartBossSkill() {
    if (monsterProperty == PBossProperty::Black) {
        moveSpeed *= kBlackPace;
        Run(SummonCycle());
    } else if (monsterProperty == PBossProperty::Shield) {
        moveSpeed *= kShieldPace;
        Run(ShieldCycle());
    } else if (monsterProperty == PBossProperty::Light) {
        moveSpeed *= kLightPace;
    }
}

bool MonsterObject::IsRoundEnding(int secondsLeft) const {
    return gameManager->gameState == GameState::Play && gameManager->endSecond <= secondsLeft;
}

Routine MonsterObject::ShieldCycle() {
    const InfiniteBoss rules = TitleRow<InfiniteBoss>();
    // The round's remaining time is checked only before the cool time, so a cycle that has begun
    // runs on.
    while (!isDie && !IsRoundEnding(kLastShield)) {
        co_await Seconds(Hastened(rules.SHIELD_SKILL_COOLTIME));
        if (isDie) co_return;
        Log::Info(isFreeze ? "Shield Cancel. (Freeze)" : "Shield On!");
        if (!isFreeze) {
            SetShield(true);
            // At a default speed of 0.85 the boss walks at 0.425 behind its shield.
            moveSpeed *= kPaceBehindShield;
        }
        co_await Seconds(Hastened(rules.SHIELD_SKILL_DURATION));
        // A freeze may have prevented the shield or dropped it meanwhile. Then there is nothing to
        // take down, and the speed is left alone.
        if (isDie || !isShield) continue;
        Log::Info("Shield Off!");
        SetShield(false);
        if (!isFreeze) moveSpeed = defalutMoveSpeed;
    }
}

void MonsterObject::SetShield(bool up) {
    isShield = up;
    animator_->SetBool("isSkill", up);
}

Routine MonsterObject::SummonCycle() {
    const int coolTime = TitleRow<InfiniteBoss>().SPAWN_SKILL_COOLTIME;
    while (!isDie && !IsRoundEnding(kLastSummons)) {
        co_await Seconds(Hastened(coolTime));
        // The boss may have died or been frozen during the wait. The loop then starts over, so a
        // frozen boss waits a full cool time again.
        if (isDie || isFreeze) continue;
        isSpawning = true;
        moveSpeed = 0;
        animator_->SetBool("isSkill", true);
    }
}

void MonsterObject::RelaySummons() {
    auto& events = objPrefab->Require<BlackBoss>();
    for (bool& called : events.isOnSpawn) {
        // Clearing the flag as it is read makes each event call exactly one minion.
        if (std::exchange(called, false)) Summon();
    }
    // Goes on when the animation has ended or a freeze interrupts it. The end flag is read first,
    // so it is cleared in both cases.
    if (!std::exchange(events.isEndSpawn, false) && !isFreeze) return;
    isSpawning = false;
    animator_->SetBool("isSkill", false);
    if (!isFreeze) moveSpeed = defalutMoveSpeed;
}

void MonsterObject::Summon() {
    MonsterObject& minion = gameManager->AddMonster();
    // The position comes before Init, which already places the health bar by it.
    minion.Host().SetPosition(Position());
    // A boss with 2500 health calls minions with 25, which walk at the boss's own default speed.
    minion.Init(gameManager->BlackMonsterUID(), SaturateToInt(float(maxHealth) / kSummonsInBossHealth), kSummonedModel,
                defalutMoveSpeed, PBossProperty::None);
    if (objTarget) minion.SetTarget(*objTarget, isDirection);
}
