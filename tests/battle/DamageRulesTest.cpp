/*
 * Pins the damage arithmetic of shots and skills to worked numbers. Shares are given in
 * ten-thousandths, so 10000 is the whole. ResolveShot takes the attack, adds the critical share,
 * applies the boss's element and then the frost, and results too large for an int stop at INT_MAX
 * instead of wrapping. Shields, skills and the building of a shot from a slime are tested apart
 * from it.
 */
#include <climits>

#include <gmock/gmock.h>

#include "battle/shots/DamageRules.h"

namespace {

using enum PSlimeProperty;
using Type = PDamageType;

// This is 2 to the power of 40, whose low 32 bits are all zero: a plain cut to 32 bits would show
// up as a damage of 0.
constexpr int64_t kHuge = int64_t(1) << 40;

// The default frost of 10000 is the whole and changes nothing. The critical chance stays 0 because
// each case states outright whether the shot is critical.
NGBulletInfo Shot(PSlimeProperty kind, int64_t attack, int criticalDamage = 0, int freezeDamage = 10000) {
    return {.SlimeUID = 1,
            .attack = attack,
            .slimeProperty = kind,
            .FreezeDamage = freezeDamage,
            .CriticalPercent = 0,
            .CriticalDamage = criticalDamage};
}

struct ShotCase {
    const char* what;
    NGBulletInfo shot;
    bool critical;
    PBossProperty boss;
    bool frozen;
    Hit expected;
};

// The order shows in the numbers: a critical of 5000 turns 100 into 150, and the stronger element
// doubles that to 300. Fractions are dropped, so 101 with the same critical gives 151, not 151.5.
// The type shown follows the last step that matters: doubling reads as Critical even without one,
// and frost reads as Ice only above 10000.
TEST(DamageRules, ResolveShotAppliesCriticalElementAndFrostInOrder) {
    const ShotCase cases[] = {
        {"plain hit", Shot(Fire, 100), false, PBossProperty::None, false, {100, Type::Normal}},
        {"critical adds its share, truncated",
         Shot(Fire, 101, 5000),
         true,
         PBossProperty::None,
         false,
         {151, Type::Critical}},
        {"own element resists a normal slime",
         Shot(Fire, 100),
         false,
         PBossProperty::Fire,
         false,
         {83, Type::Antipathy}},
        {"a hero is not resisted", Shot(HeroFire, 100), false, PBossProperty::Fire, false, {100, Type::Normal}},
        {"fire beats light", Shot(Fire, 100), false, PBossProperty::Light, false, {200, Type::Critical}},
        {"hero fire beats light too", Shot(HeroFire, 100), false, PBossProperty::Light, false, {200, Type::Critical}},
        {"ice beats fire", Shot(Ice, 100), false, PBossProperty::Fire, false, {200, Type::Critical}},
        {"light beats ice", Shot(Light, 100), false, PBossProperty::Ice, false, {200, Type::Critical}},
        {"ice does nothing to light", Shot(Ice, 100), false, PBossProperty::Light, false, {100, Type::Normal}},
        {"shield and black are neutral", Shot(Light, 100), false, PBossProperty::Shield, false, {100, Type::Normal}},
        {"black is neutral", Shot(Ice, 100), false, PBossProperty::Black, false, {100, Type::Normal}},
        {"doubling follows the critical",
         Shot(Ice, 100, 5000),
         true,
         PBossProperty::Fire,
         false,
         {300, Type::Critical}},
        {"frost above the whole shows ice",
         Shot(Ice, 100, 0, 15000),
         false,
         PBossProperty::None,
         true,
         {150, Type::Ice}},
        {"frost of the whole keeps the type",
         Shot(Ice, 100, 0, 10000),
         true,
         PBossProperty::None,
         true,
         {100, Type::Critical}},
        {"frost is ignored unless frozen",
         Shot(Ice, 100, 0, 15000),
         false,
         PBossProperty::None,
         false,
         {100, Type::Normal}},
        {"an attack past 32 bits stops at the top",
         Shot(Fire, kHuge),
         false,
         PBossProperty::None,
         false,
         {INT_MAX, Type::Normal}},
        {"a critical of the top stays there",
         Shot(Fire, INT_MAX, 10000),
         true,
         PBossProperty::None,
         false,
         {INT_MAX, Type::Critical}},
        {"doubling the top stays there",
         Shot(Ice, kHuge),
         false,
         PBossProperty::Fire,
         false,
         {INT_MAX, Type::Critical}},
        {"frost of the top stays there",
         Shot(Ice, kHuge, 0, 30000),
         false,
         PBossProperty::None,
         true,
         {INT_MAX, Type::Ice}},
    };
    for (const ShotCase& c : cases) {
        EXPECT_EQ(ResolveShot(c.shot, c.critical, c.boss, c.frozen), c.expected) << c.what;
    }
}

TEST(DamageRules, AShieldCutsEveryHitAndSaturates) {
    // A shield value of 3000 lets three tenths through: 100 x 3000 / 10000 = 30.
    EXPECT_EQ(Shielded(100, 3000), (Hit{30, Type::Shield}));
    // The damage is capped before the cut, so about 644 million is left rather than INT_MAX. The
    // expected value is worked out in float because floats of this size are 64 apart and integer
    // arithmetic would give another number.
    EXPECT_EQ(Shielded(kHuge, 3000).damage, SaturateToInt(float(INT_MAX) * 3000 / 10000));
    EXPECT_GT(Shielded(kHuge, 3000).damage, 0);
}

TEST(DamageRules, BossesIgnoreTheSkillsOfTheirOwnElement) {
    using enum PBossProperty;
    // Inside this test the bare element names are the boss's, as the local using hides the outer
    // ones. The slime's Fire, Ice and Light therefore need their prefix, while the hero names do
    // not.
    EXPECT_TRUE(IgnoresSkill(Fire, PSlimeProperty::Fire));
    EXPECT_TRUE(IgnoresSkill(Fire, HeroFire));
    EXPECT_TRUE(IgnoresSkill(Ice, HeroIce));
    EXPECT_TRUE(IgnoresSkill(Light, PSlimeProperty::Light));
    // Light is the exception: its boss ignores the plain slime's skill but not the hero's, unlike
    // Fire and Ice.
    EXPECT_FALSE(IgnoresSkill(Light, HeroLight));
    EXPECT_FALSE(IgnoresSkill(Fire, PSlimeProperty::Ice));
    EXPECT_FALSE(IgnoresSkill(None, PSlimeProperty::Fire));
    EXPECT_FALSE(IgnoresSkill(Shield, PSlimeProperty::Light));
}

TEST(DamageRules, SkillAmounts) {
    const NGSkillBulletInfo burn{.slimeProperty = Fire, .Attack = 1000, .SkillDuration = 3000, .SkillDamage = 50};
    // One tick for each full 1000 of duration.
    EXPECT_EQ(BurnTicks(burn), 3);
    // 1000 x 50 / 10000 = 5 for a tick.
    EXPECT_EQ(BurnDamage(burn), 5);
    EXPECT_EQ(BurnTicks({.SkillDuration = 500}), 0) << "the burn still ticks once, at the hit";

    // 1000 x 2500 / 10000 = 250.
    EXPECT_EQ(IceDamage({.Attack = 1000, .SkillDamage = 2500}), 250);
    EXPECT_EQ(JumpDamage({.Attack = 10, .SkillDamage = 500}), 1) << "0.5 truncated, raised to 1";
    EXPECT_EQ(JumpDamage({.Attack = 1000, .SkillDamage = 5000}), 500);

    EXPECT_EQ(IceDamage({.Attack = kHuge, .SkillDamage = 20000}), INT_MAX);
    // Even at exactly the whole, the attack alone is past the top.
    EXPECT_EQ(BurnDamage({.Attack = kHuge, .SkillDamage = 10000}), INT_MAX);
}

TEST(DamageRules, AShotCarriesTheUpgradedAttack) {
    const NGSlimeInfo slime{.SlimeUID = 7,
                            .SlimeID = HeroIce,
                            .Level = 3,
                            .Attack = 120,
                            .UpgradeAttack = 30,
                            .CriticalPercent = 500,
                            .CriticalDamage = 4000,
                            .SkillDamage = 9,
                            .FreezeDamage = 12000};
    // The base attack and the upgrade are summed while the shot is built, 120 + 30 = 150, and the
    // skill's shot gets the same sum.
    const NGBulletInfo shot = ShotOf(slime);
    EXPECT_EQ(shot.attack, 150);
    EXPECT_EQ(shot.SlimeUID, 7);
    EXPECT_EQ(shot.FreezeDamage, 12000);
    EXPECT_EQ(SkillShotOf(slime).Attack, 150);
    EXPECT_EQ(SkillShotOf(slime).SkillDamage, 9);
}

}  // namespace
