/*
 * Checks the battle rules for slimes by plain function calls with hand-made input and no engine.
 * The cases cover merging, building a slime from its table row, the share and the price of
 * upgrades, and reach.
 */
#include <climits>

#include <gmock/gmock.h>

#include "battle/slimes/SlimeRules.h"

namespace {

using enum PSlimeProperty;

NGSlimeInfo Of(PSlimeProperty kind, int level) {
    return {.SlimeID = kind, .Level = level};
}

TEST(SlimeRules, ThreeOfOneColourAndLevelBelowTheTopMerge) {
    EXPECT_TRUE(CanMerge(Of(Fire, 1), Of(Fire, 1)));
    EXPECT_TRUE(CanMerge(Of(Fire, 2), Of(HeroFire, 2))) << "a hero merges with its colour";
    EXPECT_FALSE(CanMerge(Of(Fire, 1), Of(Ice, 1)));
    EXPECT_FALSE(CanMerge(Of(Light, 1), Of(Light, 2)));
    // Colour and level match here, so the top level alone forbids the merge.
    EXPECT_FALSE(CanMerge(Of(Light, kTopSlimeLevel), Of(Light, kTopSlimeLevel)));
}

TEST(SlimeRules, ANewSlimeTakesItsRowAndTheStakingBonusAboveOnePercent) {
    const Slime row{.SlimeID = 102, .Level = 3, .Attack = 250, .AttackSpeed = 900, .Range = 2, .CoolTime = 4000};
    const NGSlimeInfo plain = MakeSlimeInfo(row, 9, 1);
    EXPECT_EQ(plain.SlimeUID, 9);
    EXPECT_EQ(plain.SlimeID, HeroIce);
    EXPECT_EQ(plain.Level, 3);
    EXPECT_EQ(plain.Attack, 250);
    EXPECT_EQ(plain.CoolTime, 4000);
    // Ten percent of 250 adds 25. The 1 passed for plain adds nothing, although one percent, 2.5,
    // would round up to 3.
    EXPECT_EQ(MakeSlimeInfo(row, 9, 10).Attack, 275);
    EXPECT_EQ(MakeSlimeInfo(row, 9, 1.5f).Attack, 254) << "1.5 % of 250 is 3.75, rounded up";
}

TEST(SlimeRules, UpgradesAddTheirShareAndCostMoreEachTime) {
    EXPECT_EQ(UpgradeAttackOf(200, 0, 1000), 0);
    EXPECT_EQ(UpgradeAttackOf(200, 3, 1000), 60);
    const InfiniteMode mode{.DEFALUT_SLIME_UPGRADE = 50, .INCREASE_SLIME_UPGRADE = 25};
    EXPECT_EQ(UpgradeCost(mode, 0), 50);
    // 50 to start with plus 4 times 25.
    EXPECT_EQ(UpgradeCost(mode, 4), 150);
    const InfiniteMode steep{.DEFALUT_SLIME_UPGRADE = INT_MAX, .INCREASE_SLIME_UPGRADE = INT_MAX};
    // The plain sum would overflow an int, so the price has to stop at INT_MAX.
    EXPECT_EQ(UpgradeCost(steep, 100), INT_MAX);
}

TEST(SlimeRules, ASlimeReachesOneUnitFurtherThanItsRange) {
    EXPECT_TRUE(IsInRange(1, 1.5f));
    EXPECT_FALSE(IsInRange(1, 2.5f));
    EXPECT_TRUE(IsInRange(3, 3.9f));
    EXPECT_FALSE(IsInRange(3, 4.5f));
    EXPECT_LT(RangeCircleScale(1), RangeCircleScale(3));
}

}  // namespace
