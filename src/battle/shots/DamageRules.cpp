/*
 * Turns a slime's values into shot payloads and works out the damage these do. ShotOf and
 * SkillShotOf copy the values when the shot is made, so a later upgrade does not change a shot in
 * flight. The remaining functions are pure arithmetic: the critical roll, the boss's element and
 * the frost arrive as arguments. Factors are mostly measured against kWhole, which stands for the
 * full amount.
 */
#include "battle/shots/DamageRules.h"

namespace {

constexpr float kResistance = 1.2f;

int Saturate(int64_t amount) {
    return SaturateToInt(double(amount));
}

int Scaled(int damage, int factor) {
    // Multiplies in 64 bits, because two ordinary int values can already overflow 32.
    return SaturateToInt(float(int64_t(damage) * factor) / kWhole);
}

PBossProperty OwnElement(PSlimeProperty kind) {
    // The cast works only while both enums give the same number to the same element.
    return PBossProperty(FamilyOf(kind));
}

PBossProperty BeatenElement(PSlimeProperty kind) {
    switch (FamilyOf(kind)) {
        case PSlimeProperty::Fire: return PBossProperty::Light;
        case PSlimeProperty::Ice: return PBossProperty::Fire;
        case PSlimeProperty::Light: return PBossProperty::Ice;
        // A kind outside the three elements beats nothing, and End stands for that.
        default: return PBossProperty::End;
    }
}

}  // namespace

NGBulletInfo ShotOf(const NGSlimeInfo& slime) {
    return {.SlimeUID = slime.SlimeUID,
            .attack = slime.Attack + slime.UpgradeAttack,
            .slimeProperty = slime.SlimeID,
            .FreezeDamage = slime.FreezeDamage,
            .CriticalPercent = slime.CriticalPercent,
            .CriticalDamage = slime.CriticalDamage};
}

NGSkillBulletInfo SkillShotOf(const NGSlimeInfo& slime) {
    return {.SlimeUID = slime.SlimeUID,
            .slimeProperty = slime.SlimeID,
            .Attack = slime.Attack + slime.UpgradeAttack,
            .SkillDuration = slime.SkillDuration,
            .SkillDamage = slime.SkillDamage,
            .SkillEtc = slime.SkillEtc};
}

Hit ResolveShot(const NGBulletInfo& shot, bool isCritical, PBossProperty boss, bool isFrozen) {
    Hit hit{Saturate(shot.attack)};
    if (isCritical) {
        // CriticalDamage is added on top of the hit: at half of kWhole, 100 becomes 150.
        hit = {Saturate(hit.damage + int64_t(hit.damage) * shot.CriticalDamage / kWhole), PDamageType::Critical};
    }
    if (boss == BeatenElement(shot.slimeProperty)) {
        // Doubles whatever the critical hit has left, so that 150 becomes 300. It is shown as
        // critical even if the roll was not.
        hit = {Saturate(int64_t(hit.damage) * 2), PDamageType::Critical};
    } else if (boss == OwnElement(shot.slimeProperty) && !IsHero(shot.slimeProperty)) {
        hit = {SaturateToInt(float(hit.damage) / kResistance), PDamageType::Antipathy};
    }
    if (isFrozen) {
        // Frost changes the type only when it raises the damage; otherwise the hit keeps the type
        // it had.
        hit = {Scaled(hit.damage, shot.FreezeDamage), shot.FreezeDamage > kWhole ? PDamageType::Ice : hit.type};
    }
    return hit;
}

Hit Shielded(int64_t damage, int factor) {
    return {Scaled(Saturate(damage), factor), PDamageType::Shield};
}

bool IgnoresSkill(PBossProperty boss, PSlimeProperty shooter) {
    // A hero's fire or ice is ignored like that of a normal slime.
    return boss == OwnElement(shooter) && shooter != PSlimeProperty::HeroLight;
}

int BurnTicks(const NGSkillBulletInfo& skill) {
    // One tick for every 1000 of SkillDuration, so 3000 burns three times.
    return SaturateToInt(float(skill.SkillDuration) / 1000);
}

int BurnDamage(const NGSkillBulletInfo& skill) {
    // One hundredth of the attack, taken at SkillDamage percent: 1000 attack and 200 SkillDamage
    // give 10 * 2 = 20.
    return SaturateToInt(float(skill.Attack) / 100 * (float(skill.SkillDamage) / 100));
}

int IceDamage(const NGSkillBulletInfo& skill) {
    return SaturateToInt(double(skill.Attack) * skill.SkillDamage / kWhole);
}

int JumpDamage(const NGSkillBulletInfo& skill) {
    // Keeps a weak skill from rounding down to no damage.
    return std::max(IceDamage(skill), 1);
}
