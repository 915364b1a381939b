/*
 * Runs one fighter's part in the battle: Step advances the countdowns of the normal shot and the
 * skill, and a full one picks living targets and fires. Nothing hits at once; each shot or cast is
 * a chain of calls handed to battle.After, which ends in the target's hurtBox or, for two skills,
 * in a call on the battle itself. The view is told of each stage but may be null, so no rule of
 * the battle depends on it.
 */
#include "arena/battle/ArenaFighter.h"

#include "arena/battle/ArenaBattle.h"
#include "arena/battle/ArenaBattleRules.h"
#include "platform/base/Log.h"

namespace {

// Waits between the "Skill" animation and the launch, in addition to the battle's shotDelay.
constexpr float kSkillWindUp = 0.3f;
constexpr float kHighlight = 1;
constexpr float kLightDelay = 1;
constexpr float kDrainDelay = 2;

}  // namespace

// The pending calls and hurtBox refer to this very object, so a fighter must stay at its address
// for the whole battle. A SkillId of 0 means no skill: skillData stays null and Init starts the
// normal shots alone.
ArenaFighter::ArenaFighter(ArenaBattle& battle_, TeamType tag_, ArenaSlimeInfo& slime, Vec2 position_, int index_)
    : battle(battle_), tag(tag_), nftData(slime), position(position_), index(index_) {
    if (slime.SkillId == 0) return;
    effectInfo = battle.EffectOf(slime.SkillId, slime.slimeColor);
    skillData = battle.SkillOf(slime.SkillId, slime.SkillLevel);
    if (!effectInfo || !skillData) {
        // The slime still fights, with normal shots only.
        Log::Error("Skill {0} at level {1} of slime {2} has no {3} row", slime.SkillId, slime.SkillLevel, slime.Id,
                   skillData ? "SkillEffectInfo" : "Skill");
        // Cleared only after the log, which reads it to name the missing table. A null skillData
        // is what keeps the skill cycle from starting, even where effectInfo was found.
        skillData = nullptr;
    }
}

void ArenaFighter::Init() {
    battle.After(ArenaBattleRules::kCycleStart, [this] {
        NormalAttackCoolStart();
        if (skillData) SkillCoolStart();
    });
}

void ArenaFighter::NormalAttackCoolStart() {
    attackWaitTime = ArenaBattleRules::AttackWait(nftData.Spd, battle.shotDelay);
    attackCounter = 0;
    attackRunning = true;
}

// Reads skillData unchecked, so callers test it first.
void ArenaFighter::SkillCoolStart() {
    skillCoolTime = ArenaBattleRules::SkillCooldown(skillData->CoolTime, nftData.Spd);
    skillCounter = 0;
    skillRunning = true;
    skillReady = false;
}

void ArenaFighter::Step(float seconds) {
    // Paralysis halves the progress of both countdowns: a step of 0.1 counts as 0.05, so a wait of
    // 2 seconds takes 4.
    const float advance = Paralysed() ? seconds / 2 : seconds;
    if (attackRunning) {
        // Capped at the wait, so a frozen or sleeping fighter keeps a full countdown and fires in
        // the first step after it is released.
        attackCounter = std::min(attackCounter + advance, attackWaitTime);
        if (attackCounter >= attackWaitTime && !Held()) {
            // Cleared before the call, because OnNormalAttackDue sets it again when it starts the
            // next cycle; clearing it afterwards would stop that cycle.
            attackRunning = false;
            OnNormalAttackDue();
        }
    }
    if (skillRunning) {
        skillCounter = std::min(skillCounter + advance, skillCoolTime);
        skillReady = skillCounter >= skillCoolTime;
        if (skillReady && !Held()) {
            skillRunning = false;
            OnSkillDue();
        }
    }
}

void ArenaFighter::OnNormalAttackDue() {
    // Returning here, or below for want of targets, skips the restart at the end, so the cycle of
    // normal shots stops.
    if (isDie || battle.isGameOver) return;
    std::vector<ArenaFighter*> targets =
        battle.LivingOf(tag == TeamType::ArenaMyTeam ? TeamType::ArenaEnemy : TeamType::ArenaMyTeam);
    if (targets.empty()) return;
    NormalShot(std::move(targets));
    if (isMabiCount == 0 && battle.view) battle.view->OnMabiLoopControl(*this, false);
    // Paralysis is counted in shots and lasts until the count is -1. Set to 2, it goes to 1, 0 and
    // -1 over three shots, which report 0, 1 and 2 of 2 as used, and the third ends the loop
    // effect. The player's fighter is slowed by cardMabi, so only from its first shot after the
    // paralysis.
    if (isMabiCount >= 0) {
        hurtBox.arenaBuffContent.OnBuffDebuffContent(BuffDeBuffType::Mabi, mabiDR, mabiDR - isMabiCount);
        --isMabiCount;
        cardMabi = isMabiCount;
    }
    NormalAttackCoolStart();
}

void ArenaFighter::NormalShot(std::vector<ArenaFighter*> targets) {
    // Needs a list that is not empty. The target is settled now, before the shot delay, and is not
    // chosen again if it falls meanwhile.
    ArenaFighter* target = targets[size_t(battle.random.Range(0, int(targets.size())))];
    if (battle.view) battle.view->OnAnim(*this, "Attack");
    if (battle.isGameOver) return;
    battle.After(battle.shotDelay, [this, target] {
        const float distance = (target->position - position).Length();
        // Takes the speed factor of the moment the bullet leaves: at factor 2 the flight lasts
        // twice as many battle seconds as at 1, and a later change leaves it alone.
        const float flight = distance / ArenaBattleRules::kBulletSpeed * battle.speedFactor;
        if (battle.view) battle.view->OnBullet(*this, *target, flight);
        // Copied into the call below, so the hit uses the attacker's values from the launch, not
        // from the landing.
        const ArenaSlimeBullet bullet{nftData.Id, nftData.Atk, nftData.Cri, nftData.slimeColor, this};
        battle.After(flight, [target, bullet] { target->hurtBox.Attacked(bullet); });
    });
}

void ArenaFighter::CastNow(int skillId, int level) {
    // Both rows are found before anything is assigned, so a failed cast keeps the fighter's own
    // skill.
    const Skill* row = battle.SkillOf(skillId, level);
    const SkillEffectInfo* effect = battle.EffectOf(skillId, nftData.slimeColor);
    if (!row || !effect) {
        Log::Error("Skill {0} at level {1} has no rows to cast", skillId, level);
        return;
    }
    skillData = row;
    effectInfo = effect;
    // Stops the running cooldown, which could otherwise cast again on its own. OnSkillDue then
    // starts the cycle anew with the new skill.
    skillRunning = false;
    OnSkillDue();
}

void ArenaFighter::OnSkillDue() {
    if (isDie || battle.isGameOver || !skillData) return;
    std::vector<ArenaFighter*> targets;
    switch (ArenaSkillTarget(skillData->Target)) {
        case ArenaSkillTarget::TargetToMe: targets = {this}; break;
        case ArenaSkillTarget::TargetToMyTeam: targets = battle.LivingOf(tag); break;
        default:
            targets = battle.LivingOf(tag == TeamType::ArenaMyTeam ? TeamType::ArenaEnemy : TeamType::ArenaMyTeam);
            break;
    }
    if (targets.empty()) return;
    const int id = skillData->SkillID;
    // LaunchSkill hands these two to the battle as a whole, so more shots would repeat them.
    const int shots = id == 9 || id == 17 ? 1 : skillData->TargetCount;
    // The shots draw from one list and each removes its pick, so no target is hit twice by a cast.
    // With a TargetCount of 3 and two living targets, the third shot finds the list empty and does
    // nothing.
    auto shared = std::make_shared<std::vector<ArenaFighter*>>(std::move(targets));
    for (int i = 0; i < shots; ++i) InsSkillAttack(skillData, shared);
    battle.After(ArenaBattleRules::kCycleStart, [this] {
        if (skillData) SkillCoolStart();
    });
}

// The row is passed along instead of read from skillData at the launch, since CastNow may change
// that during the wait.
void ArenaFighter::InsSkillAttack(const Skill* row, std::shared_ptr<std::vector<ArenaFighter*>> targets) {
    if (targets->empty()) return;
    const auto pick = size_t(battle.random.Range(0, int(targets->size())));
    ArenaFighter* target = (*targets)[pick];
    targets->erase(targets->begin() + std::ptrdiff_t(pick));
    if (battle.view) battle.view->OnAnim(*this, "Skill");
    battle.After(kSkillWindUp, [this, row, target] {
        if (battle.isGameOver) return;
        battle.After(battle.shotDelay, [this, row, target] { LaunchSkill(*row, target); });
    });
}

void ArenaFighter::LaunchSkill(const Skill& row, ArenaFighter* target) {
    ArenaSlimeSkill skill{nftData.Id, nftData.Atk, nftData.slimeColor, row, tag, this};
    const int id = row.SkillID;
    // Skill 9 acts at once and skill 17 after a second, both through the battle; lands is false
    // for them below, so the shown target gets no hit of its own.
    if (id == 9) battle.SkillAllHeal(skill);
    if (id == 17) battle.After(kLightDelay, [this, skill] { battle.SkillLightAngel(skill); });
    SkillBGControl();
    // Where the effect starts and how long it takes to land.
    Vec2 start = position;
    float seconds = 0;
    bool lands = true;
    // Set before the flight time is worked out, which measures from here: from {-8, 3.5} to a
    // target at {4, -1.5} is 12 across and 5 down, so 13 units.
    if (id == 13) start = {tag == TeamType::ArenaMyTeam ? -8.f : 8.f, 3.5f};
    if (id == 18) {
        start = target->position;
        seconds = kDrainDelay;
    } else if (id == 9 || id == 17) {
        lands = false;
        if (id == 17) start = {0, 0};
    } else if (row.SkillDelay > 0) {
        seconds = (target->position - start).Length() / ArenaBattleRules::kSkillSpeed * battle.speedFactor;
    } else {
        start = target->position;
    }
    if (battle.view) battle.view->OnSkillEffect(*this, *target, skill, start, seconds);
    // The same seconds go to the view and to this call, so the hit falls as the effect arrives. A
    // skill without a delay has 0 seconds.
    if (lands) battle.After(seconds, [target, skill] { target->hurtBox.SkillAttacked(skill); });
}

void ArenaFighter::SkillBGControl() {
    // Changed before the battle is called, here and in the delayed part, so that
    // SkillBGCanvasControl runs with the new state.
    isSkill = true;
    if (battle.view) battle.view->OnHighlight(*this, true);
    battle.SkillBGCanvasControl();
    battle.After(kHighlight, [this] {
        isSkill = false;
        if (battle.view) battle.view->OnHighlight(*this, false);
        battle.SkillBGCanvasControl();
    });
}

void ArenaFighter::OnEnd(TeamType losingTag) {
    // Comes before the return for the dead, so that their countdowns stop too; only the living
    // play an end animation.
    attackRunning = skillRunning = false;
    if (isDie) return;
    hurtBox.OnEnd();
    if (battle.view) battle.view->OnAnim(*this, losingTag == tag ? "Lose" : "Win");
}
