/*
 * Takes each normal hit and applies each amount to the slime. Attacked works out a hit's damage,
 * passes it to OnHitDamage and then writes the statistics. OnHitDamage first spends a pending cut,
 * then sends shields to AddShield, adds heals to the HP, and takes damage from the shield stacks
 * before the HP. The slime's HP and its team's total change by the same number, so the two stay in
 * step. A team total that reaches zero ends the battle, and a slime at zero HP goes through OnDie.
 */
#include "arena/battle/HurtBox.h"

#include <algorithm>
#include <cmath>

#include "arena/battle/ArenaBattle.h"
#include "arena/battle/ArenaBattleRules.h"

// Normal hits, the application of every amount, shields and the death of the slime.

namespace {

// Each stack is emptied this many battle seconds after it was added, whatever hits have left in
// it.
constexpr float kShieldLife = 3;

}  // namespace

HurtBox::HurtBox(ArenaFighter& owner)
    : arenaSlime(owner), battle(owner.battle), nftData(owner.nftData), tag(owner.tag) {
    // The floor of 1 keeps a fighter whose record holds no HP from starting at zero.
    maxHealth = iSlimeHeal = std::max(nftData.Hp, 1);
}

void HurtBox::OnEnd() {
    nftData.battleData->endHP = iSlimeHeal;
    arenaBuffContent.Init();
}

// Attacked calls this before it starts its own hit effect, because waking takes the last effect
// away.
void HurtBox::WakeUp() {
    if (!isSleep) return;
    isSleep = false;
    arenaBuffContent.OffBuffDebuffContent(BuffDeBuffType::Sleep);
    if (battle.view) battle.view->OnHideHurtEffect(arenaSlime);
}

// The entry goes to the caster's list, not to this slime's; without a caster nothing is written.
void HurtBox::Record(ArenaFighter* caster, ArenaAttackType type, int amount, int skillId) {
    if (caster) caster->nftData.battleData->attackInfos.push_back({type, amount, skillId});
}

void HurtBox::Attacked(ArenaSlimeBullet bullet) {
    WakeUp();
    const int spread = battle.Spread();
    const auto base = double(ArenaBattleRules::NormalAttackCacul(bullet.attack, nftData.Def, spread));
    const double d = ArenaBattleRules::ApplyColor(base, bullet.bulletType, nftData.slimeColor);
    bullet.damage = d;
    PDamageType type = PDamageType::Fire;
    if (battle.Roll() < bullet.CriticalPercent) {
        bullet.damage = d * ArenaBattleRules::kCriticalFactor;
        type = PDamageType::Critical;
    }
    if (battle.view && !arenaSlime.isDie) {
        battle.view->OnHurtEffect(arenaSlime, type == PDamageType::Critical ? "Fx_Slime_Critical_Hit" : "Fx_Slime_Hit",
                                  arenaSlime);
    }
    OnHitDamage(bullet.damage, type);
    // Counted even when the hit found the slime dead or the battle over.
    const int n = ArenaBattleRules::RoundStat(bullet.damage);
    // The figures hold the full hit: OnHitDamage lowers only its own copy of the amount, so
    // neither a cut nor a shield shows here.
    Record(bullet.objArenaSlime, ArenaAttackType::NormalAttack, n, 0);
    if (bullet.objArenaSlime) AddBattleData(*bullet.objArenaSlime->nftData.battleData, {BettleDataType::HitDamage, n});
    AddBattleData(*nftData.battleData, {BettleDataType::HurtDamage, n});
}

void HurtBox::OnHitDamage(double amount, PDamageType type) {
    if (arenaSlime.isDie || battle.isGameOver) return;
    if (shieldEffectCheck) {
        if (battle.view) battle.view->OnHideHurtEffect(arenaSlime);
        // A pending cut of 30 turns 50 into 35, and is then used up.
        amount = double(100 - shieldPercent) / 100 * amount;
        shieldEffectCheck = false;
        shieldPercent = 0;
    }
    if (battle.view) battle.view->OnAmount(arenaSlime, int64_t(amount), type);
    const int a = int(std::ceil(amount));
    ArenaBattle::Team& team = battle.TeamOf(tag);
    if (type == PDamageType::Shield) {
        AddShield(a);
        return;
    }
    if (type == PDamageType::Heal) {
        // A heal of 30 at 90 of 100 HP gains 10, and the team gains the same 10.
        const int gain = std::clamp(a, 0, maxHealth - iSlimeHeal);
        iSlimeHeal += gain;
        team.iTeamHP += gain;
        return;
    }
    int remaining = a;
    if (iSlimeShiled != 0) {
        // Oldest stack first: with stacks of 5 and 10, a hit of 8 empties the first and leaves 7
        // in the second. Expired stacks hold 0 and absorb nothing.
        for (ShieldValue& stack : shieldValues) {
            const int absorbed = std::min(stack.shieldValue, remaining);
            stack.shieldValue -= absorbed;
            remaining -= absorbed;
        }
        SetShieldBarValue();
    }
    // A hit the shield absorbs whole costs no HP and plays no "Hit" animation.
    if (remaining <= 0) return;
    const int loss = std::min(remaining, iSlimeHeal);
    iSlimeHeal -= loss;
    team.iTeamHP -= loss;
    if (team.iTeamHP <= 0 && !battle.gameEnded) {
        // The knock-out comes before the last slime's death.
        arenaSlime.isDie = true;
        // isGameOver turns away later amounts, and gameEnded keeps the result from being decided
        // twice.
        battle.isGameOver = battle.gameEnded = true;
        battle.arenaBattleResult = arenaSlime.IsPlayer() ? EArenaBattleResult::Lose : EArenaBattleResult::Win;
        battle.WinLoseAnim(tag);
    }
    if (battle.view) battle.view->OnAnim(arenaSlime, "Hit");
    if (iSlimeHeal == 0) OnDie();
}

void HurtBox::AddShield(int amount) {
    if (iSlimeShiled >= maxShiled) return;
    // With a limit of 100 and 90 held, a shield of 20 adds 10. The limit starts at 0, so it must
    // be raised before a shield can be added.
    const int gain = std::clamp(amount, 0, maxShiled - iSlimeShiled);
    const int stackIndex = shieldIndex++;
    shieldValues.push_back({stackIndex, gain});
    SetShieldBarValue();
    // The callback keeps the stack's index rather than a reference, since a later push_back may
    // move the elements.
    battle.After(kShieldLife, [this, stackIndex] {
        for (ShieldValue& stack : shieldValues) {
            if (stack.index == stackIndex) stack.shieldValue = 0;
        }
        SetShieldBarValue();
    });
}

// The total is summed afresh from the stacks after each change to them. A stack may still expire
// after the slime's death; the icons are then left alone.
void HurtBox::SetShieldBarValue() {
    iSlimeShiled = 0;
    for (const ShieldValue& stack : shieldValues) iSlimeShiled += stack.shieldValue;
    if (arenaSlime.isDie) return;
    if (iSlimeShiled > 0) {
        arenaBuffContent.OnBuffDebuffContent(BuffDeBuffType::Defence, 0, 0);
    } else {
        arenaBuffContent.OffBuffDebuffContent(BuffDeBuffType::Defence);
    }
}

void HurtBox::OnDie() {
    arenaSlime.isDie = true;
    nftData.battleData->isDie = true;
    nftData.battleData->endHP = iSlimeHeal;
    arenaSlime.isSkill = false;
    battle.SkillBGCanvasControl();
    arenaSlime.attackRunning = arenaSlime.skillRunning = false;
    arenaBuffContent.Init();
    if (battle.view) battle.view->OnAnim(arenaSlime, "Die");
}
