/*
 * Carries out a landed skill on the slime it hit. SkillAttacked shows the effect and branches on
 * the skill's type: a cut is stored for the next amount, a heal is applied at once, and an attack
 * sets its status first and deals its damage through a callback. SkillAllHeal and SkillLightAngel
 * are separate entries that compare the skill's team with this slime's. Heals, shields and damage,
 * burn ticks included, end in OnHitDamage, so its cut, shield and death rules hold for them too.
 */
#include <cmath>

#include "arena/battle/ArenaBattle.h"
#include "arena/battle/ArenaBattleRules.h"

// What a landed skill does: its hit effect, then damage with a status, a heal, a shield or a damage cut.

namespace {

constexpr float kBurnTick = 1;

// Matches "None" anywhere in the name, not just as the whole name.
bool IsNone(const std::string& name) {
    return name.find("None") != std::string::npos;
}

}  // namespace

void HurtBox::HurtImpackIns(const ArenaSlimeSkill& skill) {
    const SkillEffectInfo* row = battle.EffectOf(skill.skillData.SkillID, skill.slimeProperty);
    if (!row || IsNone(row->HurtName)) return;
    if (skill.skillData.SkillID == 13) {
        // The burn's own effect, shown once the burn starts.
        return;
    }
    // The drain's effect is this slime's own, shown at its caster.
    const bool atCaster = skill.skillData.SkillID == 18 && skill.objArenaSlime;
    if (battle.view) battle.view->OnHurtEffect(arenaSlime, row->HurtName, atCaster ? *skill.objArenaSlime : arenaSlime);
    // A skill of another type that gets this far drops a pending cut, so its own amount is not
    // lowered. The early returns above leave the cut waiting.
    if (skill.skillData.SkillType != 3) shieldEffectCheck = false;
}

// The effect comes before the death check, so a shot that reaches a dead slime still shows its
// impact but does nothing more.
void HurtBox::SkillAttacked(ArenaSlimeSkill skill) {
    HurtImpackIns(skill);
    if (arenaSlime.isDie) return;
    arenaSlime.SkillBGControl();
    skill.arenaSkillType = skill.skillData.SkillType;
    switch (skill.skillData.SkillType) {
        case 3: SkillShield(skill); break;
        case 2: SkillHeal(skill); break;
        case 1: SkillAttack(skill); break;
        default: break;
    }
}

void HurtBox::SkillShield(const ArenaSlimeSkill& skill) {
    if (arenaSlime.isDie || battle.isGameOver) return;
    // Cuts don't add up: a 20 arriving while a 30 waits leaves 30. The next amount in OnHitDamage
    // uses it up.
    shieldPercent = std::max(shieldPercent, skill.skillData.Value);
    shieldEffectCheck = true;
}

void HurtBox::SkillHeal(ArenaSlimeSkill& skill) {
    // Heals a share of the missing HP, not of the maximum: a Value of 50 at 40 of 100 HP gives 30,
    // and a full slime gets 0.
    const double heal = double(skill.skillData.Value) / 100 * double(maxHealth - iSlimeHeal);
    OnHitDamage(heal, PDamageType::Heal);
    skill.damage = heal;
    Record(skill.objArenaSlime, ArenaAttackType::Heal, int(heal), skill.skillData.SkillID);
    AddBattleData(*nftData.battleData, {BettleDataType::HealDamage, int(heal)});
}

void HurtBox::SkillAttack(ArenaSlimeSkill skill) {
    WakeUp();
    const Skill& row = skill.skillData;
    const int spread = battle.Spread();
    // The damage is fixed here, from the stats at landing; the status set below doesn't change it.
    const double x = ArenaBattleRules::SkillDamage(skill.attack, nftData.Def, spread, row.Value, skill.slimeProperty,
                                                   nftData.slimeColor);
    // Drawn for every attack skill, though only 15 and 16 compare it with their chance.
    const int roll = battle.Roll();
    switch (row.SkillID) {
        case 13:
            if (battle.view) battle.view->OnHurtEffect(arenaSlime, "Fx_Arena_FireStrike_Hit", arenaSlime);
            // A DebuffDR of -1 means no burn, and a burn already running is neither restarted nor
            // lengthened.
            if (row.DebuffDR != -1 && !isBurn) Burn(row.DebuffDR, 0);
            break;
        case 14:
            if (row.DebuffDR != -1) {
                arenaSlime.isFreeze = true;
                arenaBuffContent.OnBuffDebuffContent(BuffDeBuffType::Freeze, 0, 0);
                battle.After(float(row.DebuffDR), [this] {
                    // After death or the end of the battle the freeze is left as it stands.
                    if (arenaSlime.isDie || battle.isGameOver) return;
                    arenaBuffContent.OffBuffDebuffContent(BuffDeBuffType::Freeze);
                    arenaSlime.isFreeze = false;
                });
            }
            break;
        case 15:
            if (roll < row.DebuffProb) {
                arenaBuffContent.OnBuffDebuffContent(BuffDeBuffType::Mabi, 0, 0);
                arenaSlime.SetIsMabiCount(row.DebuffDR);
                if (battle.view) battle.view->OnMabiLoopControl(arenaSlime, true);
            } else {
                if (battle.view) battle.view->OnHideHurtEffect(arenaSlime);
            }
            break;
        case 16:
            if (roll < row.DebuffProb) {
                arenaBuffContent.OnBuffDebuffContent(BuffDeBuffType::Sleep, 0, 0);
                // The skill's own damage doesn't end this sleep: WakeUp has already run above, and
                // the later OnHitDamage doesn't call it.
                isSleep = true;
            } else {
                if (battle.view) battle.view->OnHideHurtEffect(arenaSlime);
            }
            break;
        case 18:
            if (row.DebuffValue != -1 && skill.objArenaSlime) {
                // The caster heals a share of the computed damage, before any cut or shield: a
                // DebuffValue of 25 on 80 gives 20.
                const double heal = double(row.DebuffValue) / 100 * x;
                skill.objArenaSlime->hurtBox.OnHitDamage(heal, PDamageType::Heal);
                Record(skill.objArenaSlime, ArenaAttackType::Heal, int(heal), row.SkillID);
                AddBattleData(*nftData.battleData, {BettleDataType::HealDamage, int(heal)});
            } else if (row.DebuffValue == -1) {
                if (battle.view) battle.view->OnHideHurtEffect(arenaSlime);
            }
            break;
        default: break;
    }
    // The damage follows its status a step later.
    ArenaFighter* caster = skill.objArenaSlime;
    // Copied out because row refers to the skill parameter, which is gone when the callback runs.
    const int skillId = row.SkillID;
    battle.After(0, [this, x, caster, skillId] {
        // If the slime has died by now this changes nothing, but the figures below are still
        // counted.
        OnHitDamage(x, PDamageType::Fire);
        const int n = ArenaBattleRules::RoundStat(x);
        Record(caster, ArenaAttackType::SkillAttack, n, skillId);
        if (caster) AddBattleData(*caster->nftData.battleData, {BettleDataType::HitDamage, n});
        AddBattleData(*nftData.battleData, {BettleDataType::HurtDamage, n});
    });
}

// Runs as a chain of callbacks, one for each tick. With a length of 3, tick 0 only starts the
// burn, damage falls after 1, 2 and 3 seconds, and the call with tick 3 ends it.
void HurtBox::Burn(int length, int tick) {
    if (tick == 0) {
        if (arenaSlime.isDie || battle.isGameOver) return;
        isBurn = true;
        arenaBuffContent.OnBuffDebuffContent(BuffDeBuffType::Burn, length, 0);
        if (battle.view) battle.view->OnBurnEffect(arenaSlime, true);
    }
    if (tick >= length) {
        // A burn of no ticks ends as it starts, and one whose last tick knocks the slime out ends all the same.
        if (battle.view) battle.view->OnBurnEffect(arenaSlime, false);
        isBurn = false;
        return;
    }
    battle.After(kBurnTick, [this, length, tick] {
        if (arenaSlime.isDie || battle.isGameOver) return;
        arenaBuffContent.OnBuffDebuffContent(BuffDeBuffType::Burn, length, tick + 1);
        OnHitDamage(ArenaBattleRules::BurnTick(maxHealth), PDamageType::Fire);
        // If this tick's damage killed the slime in mid-burn, one more callback is queued, and it
        // stops at its own check.
        Burn(length, tick + 1);
    });
}

// Heals only slimes of the skill's own team; a skill without a team heals nobody.
void HurtBox::SkillAllHeal(ArenaSlimeSkill& skill) {
    if (skill.tag == TeamType::None || arenaSlime.isDie || skill.tag != tag) return;
    HurtImpackIns(skill);
    SkillHeal(skill);
}

// One skill with two sides: the other team's slimes take it as an attack, its own team's gain a
// shield.
void HurtBox::SkillLightAngel(ArenaSlimeSkill& skill) {
    if (skill.tag == TeamType::None || arenaSlime.isDie) return;
    if (skill.tag != tag) {
        HurtImpackIns(skill);
        SkillAttack(skill);
        return;
    }
    if (skill.skillData.DebuffValue == -1) return;
    // Must come before OnHitDamage, because AddShield adds nothing while the limit is 0.
    maxShiled = maxHealth;
    // A share of the current HP, rounded up: 25 percent of 90 is 22.5 and gives 23.
    const int shield = int(std::ceil(float(skill.skillData.DebuffValue) / 100.f * float(iSlimeHeal)));
    OnHitDamage(float(shield), PDamageType::Shield);
    skill.damage = float(shield);
    Record(skill.objArenaSlime, ArenaAttackType::Shield, shield, skill.skillData.SkillID);
    AddBattleData(*nftData.battleData, {BettleDataType::ShieldDamage, shield});
}
