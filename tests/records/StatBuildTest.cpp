/*
 * Checks how arena stats are built from metadata colour, buffs, staking and the HP factor. Built
 * runs a single slime with five equal stats through BuildSlimes, so a difference between its stats
 * comes from the inputs under test.
 */
#include <climits>

#include "records/StatBuild.h"
#include "support/EngineTest.h"

namespace {

class StatBuildTest : public EngineTest {
protected:
    // The serial of each metadata row is its colour; 7 is no colour.
    static ArenaSlimeInfo Built(int serial, int stat, const std::vector<ArenaBuffInfo>& buffs, float staking = 1,
                                int hpFactor = 1) {
        std::vector<NFTMetaData> metaData;
        for (const int color : {1, 2, 7}) metaData.push_back({.properties = {.property = color, .uid = color}});
        std::vector<ArenaSlimeInfo> slimes{
            {.SerialImage = serial, .Hp = stat, .Atk = stat, .Spd = stat, .Def = stat, .Cri = stat}};
        BuildSlimes(slimes, metaData, buffs, staking, hpFactor);
        return slimes.front();
    }
    static ArenaBuffInfo Buff(EBuffType type, EBuffColor color, int tenths) {
        return {.BuffType = type, .Color = color, .BuffValue = tenths};
    }
};

TEST_F(StatBuildTest, AStakingCountsUpToItsLastInstantAndNeedsBothRows) {
    // Each half of the staking finds its own row, 100 the first and 7 the second, and the bonuses
    // add up: 20 + 10 tenths give 3 percent, 50 + 30 give 8 percent.
    const std::vector<StakingToken> options{{0, 1, 100, 20, 50}, {1, 2, 7, 10, 30}};
    const DateTime end = start.AddDays(7);
    const StakingBonus bonus = FindStakingBonus({100, 7, start}, options, end).value();
    EXPECT_EQ(bonus.infiPercent, 3);
    // An exact 8 percent would give 108. The float product lands just above that and is rounded
    // up, while 1000 comes out at 1080, so these two lines pin both the float type and the
    // rounding.
    EXPECT_EQ(Built(1, 100, {}, bonus.ArenaMultiplier()).Atk, 109);
    EXPECT_EQ(Built(1, 1000, {}, bonus.ArenaMultiplier()).Atk, 1080);

    // One second past the end is too late. In the next two lines one value matches a row and the
    // other does not, which gives no bonus at all.
    EXPECT_FALSE(FindStakingBonus({100, 7, start}, options, end.AddSeconds(1)));
    EXPECT_FALSE(FindStakingBonus({100, 100, start}, options, start));
    EXPECT_FALSE(FindStakingBonus({7, 7, start}, options, start));
}

TEST_F(StatBuildTest, BuffsRaiseTheirOwnStatOfTheirOwnColour) {
    using enum EBuffType;
    const std::vector buffs{Buff(ATK, EBuffColor::Bonus, 50), Buff(ATK, EBuffColor::Red, 25),
                            Buff(HP, EBuffColor::Red, 250),   Buff(SPD, EBuffColor::Red, 500),
                            Buff(DEF, EBuffColor::Red, 750),  Buff(CRI, EBuffColor::Red, 1000)};
    // HP takes its buff and the factor: 200 * 1.25 * 10 = 2500. The slime of colour 2 below gets
    // only the Bonus buff, 200 * 1.05 = 210, and HP beyond the int range stops at INT_MAX.
    EXPECT_EQ(ToJsonText(Built(1, 200, buffs, 1, 10).Stats()), ToJsonText(NFTStats{2500, 216, 300, 350, 400}));
    EXPECT_EQ(ToJsonText(Built(2, 200, buffs).Stats()), ToJsonText(NFTStats{200, 210, 200, 200, 200}));
    EXPECT_EQ(Built(1, INT_MAX, buffs, 1, 10).Hp, INT_MAX);
}

TEST_F(StatBuildTest, BadDataLeavesTheStatsAndIsLogged) {
    // Serial 3 has no metadata row and 7 has one without a colour. Both must keep 200 + 200
    // despite the staking of 2 and the HP factor of 10.
    for (const int serial : {3, 7}) {
        const ArenaSlimeInfo slime = Built(serial, 200, {Buff(EBuffType::ATK, EBuffColor::Bonus, 50)}, 2, 10);
        EXPECT_EQ(slime.Atk + slime.Hp, 400);
        EXPECT_TRUE(WasLogged("no usable metadata (serial " + std::to_string(serial)));
    }
    EXPECT_EQ(ArenaHpFactor({}), 1);
    EXPECT_EQ(ArenaHpFactor({{.HpCP = 0}}), 1);
    EXPECT_TRUE(WasLogged("HpCP"));
}

}  // namespace
