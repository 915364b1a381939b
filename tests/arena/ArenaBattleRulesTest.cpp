/*
 * Checks the rules of an arena battle as plain calls, mostly with a table of inputs and expected
 * results, so no battle is set up or stepped. The damage cases run in the order a hit is worked
 * out: the basic amount from attack, defence and spread, then the factor for the two colours, then
 * the critical factor. Later cases cover waits, the result on time-out, the texts on the screens,
 * the status icons and the tier badge.
 */
#include <gmock/gmock.h>

#include "arena/battle/ArenaBattleRules.h"
#include "arena/battle/ArenaBuffContent.h"

namespace {

using namespace ArenaBattleRules;

struct HitCase {
    int attack, defence, spread, attackerColor, targetColor;
    double expected;
};

// The expected values fit attack * (160 - defence) / spread with a minimum of 1, so a larger
// spread lowers the damage: 100 * 120 / 80 = 150. The colours then multiply by 1.2 or 0.8, giving
// 144 or 96 from 120, and a fraction goes up: at defence 160 the minimum of 1 becomes 1.2 and ends
// as 2.
TEST(ArenaBattleRulesTest, NormalDamageFollowsDefenceSpreadAndColours) {
    // Red (1) beats green (4) and loses to blue (2); white (5) and purple (6) beat each other.
    const std::vector<HitCase> cases{
        {100, 40, 100, 3, 3, 120}, {100, 40, 100, 1, 4, 144}, {100, 40, 100, 1, 2, 96}, {100, 40, 100, 5, 6, 144},
        {100, 40, 100, 6, 5, 144}, {100, 40, 100, 5, 1, 120}, {100, 40, 80, 0, 1, 150}, {7, 159, 120, 1, 1, 1},
        {100, 160, 100, 1, 4, 2},  {100, 400, 90, 1, 1, 1},   {0, 40, 100, 1, 1, 1},
    };
    for (const HitCase& hit : cases) {
        const auto damage = double(NormalAttackCacul(hit.attack, hit.defence, hit.spread));
        EXPECT_EQ(ApplyColor(damage, hit.attackerColor, hit.targetColor), hit.expected)
            << hit.attack << " on " << hit.defence << " at " << hit.spread << ", colour " << hit.attackerColor << " on "
            << hit.targetColor;
    }
    // ACriticalHitCountsItsRoundedAmountAndTakesItRoundedUp builds on this 230.4, which is 144 *
    // 1.6.
    EXPECT_DOUBLE_EQ(144 * kCriticalFactor, 230.4);
}

// The fourth number is a percentage of the basic damage: 120 * 1.55 = 186, and 12 * 1.25 = 15,
// which a winning colour raises to 18.
TEST(ArenaBattleRulesTest, SkillDamageScalesWithoutRoundingUntilTheColours) {
    EXPECT_EQ(SkillDamage(100, 40, 100, 150, 3, 3), 180);
    EXPECT_EQ(SkillDamage(100, 40, 100, 150, 1, 4), 216);
    EXPECT_DOUBLE_EQ(SkillDamage(100, 40, 100, 155, 3, 3), 186);
    EXPECT_DOUBLE_EQ(SkillDamage(10, 40, 100, 125, 3, 3), 15);
    EXPECT_EQ(SkillDamage(10, 40, 100, 125, 2, 1), 18);
}

TEST(ArenaBattleRulesTest, WaitsFollowSpeed) {
    // At speed 100 the wait is 1 / (0.03 * 100) + 0.5 = 0.8333 s.
    EXPECT_NEAR(AttackWait(100, 0.2f), 0.8333f, 1e-4);
    // The base is 10 * 2.5 = 25 s, and speed 100 halves it. A negative speed counts as 0, so it
    // can't lengthen the cooldown.
    EXPECT_FLOAT_EQ(SkillCooldown(10, 100), 12.5f);
    EXPECT_FLOAT_EQ(SkillCooldown(10, 0), 25);
    EXPECT_FLOAT_EQ(SkillCooldown(10, -100), 25);
    // A speed of 0 from bad data waits as for 1 instead of for ever.
    EXPECT_NEAR(AttackWait(0, 0.2f), 1 / 0.03f + 0.5f, 1e-3);
}

TEST(ArenaBattleRulesTest, IceStaysShortOnlyForASpikeWithoutFreezeThatMissedItsChance) {
    struct Case {
        int debuffDR, debuffProb, roll;
        float expected;
    };
    // A roll succeeds when it is below the chance, so at 30 a 29 takes and a 30 misses. A DR of 3
    // gives the long life whatever the roll.
    for (const Case& c : std::vector<Case>{
             {-1, 0, 0, 0.5f}, {-1, 0, 99, 0.5f}, {-1, 30, 29, 1.5f}, {-1, 30, 30, 0.5f}, {3, 0, 99, 1.5f}}) {
        EXPECT_EQ(IceSpikeLife(c.debuffDR, c.debuffProb, c.roll), c.expected)
            << c.debuffDR << " " << c.debuffProb << " " << c.roll;
    }
}

TEST(ArenaBattleRulesTest, TimeOutCountsSurvivorsThenTeamHp) {
    struct Case {
        int mine, theirs, myHp, theirHp;
        EArenaBattleResult expected;
    };
    // Health decides only between equal numbers of survivors: 3 against 2 wins with 10 health
    // against 5000.
    for (const Case& c : std::vector<Case>{{3, 2, 10, 5000, EArenaBattleResult::Win},
                                           {2, 3, 5000, 10, EArenaBattleResult::Lose},
                                           {2, 2, 1500, 1499, EArenaBattleResult::Win},
                                           {2, 2, 1499, 1500, EArenaBattleResult::Lose},
                                           {1, 1, 700, 700, EArenaBattleResult::Draw}}) {
        EXPECT_EQ(TimeOverResult(c.mine, c.theirs, c.myHp, c.theirHp), c.expected) << c.mine << " " << c.theirs;
    }
}

TEST(ArenaBattleRulesTest, SpeedButtonCyclesAndLeavesAPauseAtHalfSpeed) {
    EXPECT_EQ(NextGameSpeed(1), 1.5f);
    EXPECT_EQ(NextGameSpeed(1.5f), 1);
    EXPECT_EQ(NextGameSpeed(0), 0.5f);
    EXPECT_EQ(NextGameSpeed(0.5f), 1);
    EXPECT_EQ(SpeedLabel(1.5f), "x2");
    EXPECT_EQ(SpeedLabel(1), "x1");
    EXPECT_EQ(SpeedLabel(0.5f), "x1");
}

TEST(ArenaBattleRulesTest, TextsReadAsTheScreensShowThem) {
    EXPECT_EQ(ClockText(179), "2:59");
    EXPECT_EQ(ClockText(5), "0:05");
    EXPECT_EQ(ClockText(95), "1:35");
    EXPECT_EQ(ClockText(0), "0:00");
    EXPECT_EQ(ClockLabel(6), "0:06");
    EXPECT_EQ(ClockLabel(5), "<color=#FF0000>0:05</color>");
    EXPECT_EQ(ClockLabel(0), "<color=#FF0000>0:00</color>");
    // From a second up the text is a whole number, and below that it keeps one decimal.
    EXPECT_EQ(CooldownText(3.6f), "4");
    EXPECT_EQ(CooldownText(0.84f), "0.8");
    EXPECT_EQ(RewardText(1200, 300), "1,200(+300)");
    EXPECT_EQ(RewardText(1200, 0), "1,200");
    EXPECT_EQ(RankPointChangeText(-15), "(-15)");
    EXPECT_EQ(RankPointChangeText(0), "(+0)");
    EXPECT_EQ(ShareText(1, 3), "33.33%");
    // A total of 0 must give a share of zero instead of a division by zero.
    EXPECT_EQ(ShareText(0, 0), "0.00%");
    // A half goes to the even neighbour: 230.5 falls to 230 while 231.5 rises to 232.
    EXPECT_EQ(RoundStat(230.5), 230);
    EXPECT_EQ(RoundStat(231.5), 232);
}

// Splits each total over hit and shield damage, so FindPOG finds the right slime only if it adds
// both. An odd total puts its extra 1 on the shield.
std::vector<ArenaSlimeInfo> WithTotals(const std::vector<int>& totals) {
    std::vector<ArenaSlimeInfo> slimes(totals.size());
    for (size_t i = 0; i < totals.size(); ++i) {
        slimes[i].battleData->hitDamage = totals[i] / 2;
        slimes[i].battleData->shieldDamage = totals[i] - totals[i] / 2;
    }
    return slimes;
}

TEST(ArenaBattleRulesTest, TheOutstandingSlimeIsTheLastOfTheBest) {
    EXPECT_EQ(FindPOG(WithTotals({120, 300, 300})), 2);
    EXPECT_EQ(FindPOG(WithTotals({400, 300, 300})), 0);
    EXPECT_EQ(FindPOG(WithTotals({0, 0, 0, 0})), 3);
    // An empty list also gives 0, so a caller can't take the result as a valid index without
    // checking the size.
    EXPECT_EQ(FindPOG({}), 0);
}

TEST(ArenaBattleRulesTest, StatusIconsHideWhenTheirCountRunsOut) {
    ArenaStatusRow row;
    // The numbers are the total and the part used up, so 2 of 5 fills 0.4 and 5 of 5 hides the
    // icon.
    row.OnBuffDebuffContent(BuffDeBuffType::Burn, 5, 2);
    EXPECT_TRUE(row.Of(BuffDeBuffType::Burn).shown);
    EXPECT_FLOAT_EQ(row.Of(BuffDeBuffType::Burn).Fill(), 0.4f);
    row.OnBuffDebuffContent(BuffDeBuffType::Burn, 5, 5);
    EXPECT_FALSE(row.Of(BuffDeBuffType::Burn).shown);
    row.OnBuffDebuffContent(BuffDeBuffType::Mabi, 3, 3);
    EXPECT_FALSE(row.Of(BuffDeBuffType::Mabi).shown);
    // A total of 0 means no countdown: the icon shows until it is switched off.
    row.OnBuffDebuffContent(BuffDeBuffType::Sleep, 0, 0);
    EXPECT_TRUE(row.Of(BuffDeBuffType::Sleep).shown);
    // Heal was never shown here, and switching it off must do no harm.
    row.OffBuffDebuffContent(BuffDeBuffType::Heal);
    row.OffBuffDebuffContent(BuffDeBuffType::Sleep);
    EXPECT_FALSE(row.Of(BuffDeBuffType::Sleep).shown);
}

TEST(ArenaBattleRulesTest, TheTierBadgeComesFromItsRowsPlacesInTheLists) {
    const std::vector<TierIndex> rows{{9, 8, 8}, {3, 0, 4}, {5, 9, 0}};
    const auto images = ArenaBattleRules::TierImagesOf(rows, 3, 9, 9);
    ASSERT_TRUE(images);
    EXPECT_EQ(images->badge, 0U);
    EXPECT_EQ(images->ground, 4U);
    EXPECT_FALSE(ArenaBattleRules::TierImagesOf(rows, 4, 9, 9));
    // Tier 5 has a row, but its place 9 lies past the end of a list of 9. Tier 9 below fails the
    // same way with place 8 in a list of 8.
    EXPECT_FALSE(ArenaBattleRules::TierImagesOf(rows, 5, 9, 9));
    EXPECT_FALSE(ArenaBattleRules::TierImagesOf(rows, 9, 9, 8));
}

}  // namespace
