/*
 * Fixes the arithmetic of the arena and resource records on plain values, with no fixture.
 */
#include <gmock/gmock.h>

#include "records/Arena.h"
#include "records/Values.h"

namespace {

TEST(Records, CombatPowerRoundsHalvesToEven) {
    EXPECT_EQ(CombatPower({100, 50, 10, 20, 5}, 0), 6588);
    EXPECT_EQ(CombatPower({100, 50, 10, 20, 5}, 10), 7247);
    // 3 * 1 raised by 50 percent is 4.5, which goes to the even 4; rounding halves up would give
    // 5.
    EXPECT_EQ(CombatPower({3, 1}, 50), 4);
}

TEST(Records, ASlimeWithoutASkillRowVoidsThePartysPowerOnly) {
    const SkillTable skills{{.SkillID = 1}};
    const std::vector<ArenaSlimeInfo> slimes{{.Id = 1, .Hp = 10, .Atk = 2, .SkillId = 1, .Rental = true},
                                             {.Id = 2, .SkillId = 9}};
    // Skill 9 has no row, so the party's power is 0, while the team total below still counts the
    // first slime's 10 * 2 = 20.
    EXPECT_EQ(ArenaPartyInfo{.ArenaSlimeInfos = slimes}.CP(skills), 0);
    EXPECT_EQ(ArenaMyTeamInfo{slimes}.TotalCp(skills), 20);
    EXPECT_EQ(slimes[0].CpForArenaSorting(skills, slimes, true), 20 - 110'000'000);
    EXPECT_EQ(slimes[1].CpForArenaSorting(skills, slimes, false), 0);
}

TEST(Records, BonusBuffsCountForEveryColour) {
    const std::vector<ArenaBuffInfo> buffs{{.Color = EBuffColor::Bonus, .BuffValue = 25},
                                           {.Color = EBuffColor::Red, .BuffValue = 10},
                                           {.BuffType = EBuffType::ATK, .BuffValue = 99}};
    // Bonus 25 and Red 10 make 35 tenths of a percent, so 3.5; the ATK entry's 99 stays out.
    EXPECT_EQ(BuffPercent(buffs, EBuffColor::Red, EBuffType::HP), 3.5f);
    EXPECT_EQ(BuffPercent(buffs, EBuffColor::Blue, EBuffType::HP), 2.5f);
}

TEST(Records, ResourcesAddUpOnlyUnderTheSameKeyAndNeverWrap) {
    NGResourceInfo own{.Type1 = 1, .Value1 = 5, .Value2 = 1 << 30};
    own.AddValue({.Type1 = 2, .Value1 = 100}).SubValue({.Type1 = 1, .Value1 = 2}).MultiplyValue(4);
    // The addition under Type1 2 changes nothing, (5 - 2) * 4 is 12, and 2^30 * 4 stops at the
    // largest int.
    EXPECT_EQ(own.ToString(), "Type1(1), Type2(-1), Type3(-1), Value1(12), Value2(2147483647), Value3(0)");
    EXPECT_EQ(own.GetDifferenceValue({.Value1 = 20}).Value1, 8);
}

}  // namespace
