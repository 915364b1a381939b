/*
 * Checks the rules of a run that need no scene: the table row and health of a round, the timing of
 * a wave, the random finds and the final reward. The tables are built in the tests, so each
 * expected number can be worked out from them. Values beyond 32 bits are expected to stop at
 * INT_MAX.
 */
#include <climits>

#include <gmock/gmock.h>

#include "battle/run/RunRules.h"
#include "core/player/NGInGameData.h"
#include "platform/base/Random.h"
#include "records/RunReward.h"

namespace {

// Health grows with the round: with the default of 100, row 50 has 5000.
std::vector<InfiniteModeRound> Rows(int count, int64_t hp = 100) {
    std::vector<InfiniteModeRound> rows;
    for (int round = 1; round <= count; ++round) rows.push_back({round, 5 + round, hp * round, 1, 1});
    return rows;
}

TEST(RunRules, TheRoundRowAndItsHealthPastTheEndOfTheTable) {
    const std::vector<InfiniteModeRound> rows = Rows(50);
    EXPECT_EQ(FindRoundRow(rows, 7, false)->Round, 7);
    EXPECT_EQ(FindRoundRow(rows, 50, true)->Round, 50) << "inside the table a boss takes its own row";
    EXPECT_EQ(FindRoundRow(rows, 60, false)->Round, 50);
    // Past the table a normal round takes the last row, 50, and a boss round the one before it.
    EXPECT_EQ(FindRoundRow(rows, 60, true)->Round, 49);

    std::vector<InfiniteModeRound> gap = rows;
    // Index 6 holds round 7. A gap inside the table gives no row at all instead of a neighbour's.
    gap.erase(gap.begin() + 6);
    EXPECT_EQ(FindRoundRow(gap, 7, false), nullptr);

    EXPECT_EQ(WaveMonsterHP(rows[49], 50, 50), 5000);
    EXPECT_EQ(WaveMonsterHP(rows[49], 60, 50), 6600) << "60 x 1.1 / 50 = 1.32";
}

TEST(RunRules, HealthBeyond32BitsStopsAtTheTop) {
    const InfiniteModeRound huge{1, 1, int64_t(1) << 40, 1, 1};
    EXPECT_EQ(WaveMonsterHP(huge, 1, 50), INT_MAX);
    EXPECT_EQ(WaveMonsterHP(huge, 500, 50), INT_MAX);
    // The row itself still fits, but at round 5000 the factor is 5000 x 1.1 / 50 = 110.
    const InfiniteModeRound nearTop{50, 1, INT_MAX / 2, 1, 1};
    EXPECT_EQ(WaveMonsterHP(nearTop, 5000, 50), INT_MAX) << "the growth does not wrap either";
}

TEST(RunRules, MonstersLeaveTheGateInHalfSeconds) {
    // 700 ms apart: 0, 0.5, 1.0 and 2.0 s.
    std::vector<int> steps;
    // Each start is rounded down to a half second: the last monster is due at 2.1 s, which makes 4
    // steps.
    for (int k = 0; k < 4; ++k) steps.push_back(StartSteps(0.7f, k));
    EXPECT_THAT(steps, testing::ElementsAre(0, 1, 2, 4));
}

TEST(RunRules, ThePauseAfterATimeOutGrowsWithTheSurvivors) {
    // One more for each ten survivors begun: 1 to 10 give 2, and 11 gives 3.
    EXPECT_EQ(PauseAfterTimeOut(0), 1);
    EXPECT_EQ(PauseAfterTimeOut(1), 2);
    EXPECT_EQ(PauseAfterTimeOut(10), 2);
    EXPECT_EQ(PauseAfterTimeOut(11), 3);
}

class Finds : public testing::Test {
protected:
    // A fixed seed makes the draws the same in every run of the tests.
    Finds() { Random::Seed(7); }

    NGInGameData Granted(int mine, int monster) {
        NGInGameData run;
        run.inGameBonusReward = InGameBonusReward{
            .isMineOri = mine > 0, .isMonsterOri = monster > 0, .mineOriMaxCount = mine, .monsterOriMaxCount = monster};
        return run;
    }

    const InfiniteModeBonus sure{.RoundMineProbability = 100, .MonsterProbability = 100};
    const InfiniteModeBonus never{};
};

TEST_F(Finds, StayWithinTheAllowanceThatTheBackendGranted) {
    NGInGameData run = Granted(250, 12);
    // The draws would go well past 250, so the count landing exactly there shows that the last
    // find is trimmed to what is left.
    for (int pause = 0; pause < 200; ++pause) run.mineOriCount += DrawMineOri(run, &sure);
    EXPECT_EQ(run.mineOriCount, 250);
    for (int kill = 0; kill < 200; ++kill) {
        const int drop = DrawMonsterOri(run, &sure);
        // Near the end a drop may be cut down to 0, but it must not turn negative.
        EXPECT_THAT(drop, testing::AllOf(testing::Ge(0), testing::Le(5)));
        run.monsterOriCount += drop;
    }
    EXPECT_EQ(run.monsterOriCount, 12);
}

TEST_F(Finds, NothingWithoutAnAllowanceOrLuck) {
    // Without a granted reward even a certain chance finds nothing.
    NGInGameData ungranted;
    EXPECT_EQ(DrawMineOri(ungranted, &sure), 0);
    EXPECT_EQ(DrawMonsterOri(ungranted, &sure), 0);
    const NGInGameData run = Granted(250, 12);
    EXPECT_EQ(DrawMineOri(run, &never), 0);
    EXPECT_EQ(DrawMonsterOri(run, &never), 0);
    // A round without a bonus row passes null, which counts as no luck.
    EXPECT_EQ(DrawMineOri(run, nullptr), 0);
}

TEST(RunReward, TheRoundRewardPlusFindsAndATenthForEachBonus) {
    const std::vector<InfiniteModeReward> table{{10, 30}, {20, 80}};
    struct Case {
        int round;
        int64_t finds;
        bool boost, video;
        int base, bonus;
    } cases[] = {
        {37, 25, true, true, 25, 4},   // no row for 37: the finds alone, a tenth is 2, twice
        {20, 5, false, false, 85, 0},  // the row's reward and the finds
        {20, 5, true, false, 85, 8},
        {1, 9, true, true, 9, 0},  // a tenth of 9 is nothing
        {10, int64_t(1) << 40, false, true, INT_MAX, INT_MAX / 10},
    };
    for (const Case& c : cases) {
        // Boost and video each add a tenth of the base, rounded down: 85 gives 8. The tenth is
        // taken after the cap, so the huge finds give INT_MAX / 10.
        const RunReward reward = ComputeRunReward(table, c.round, c.finds, c.boost, c.video);
        EXPECT_EQ(reward.base, c.base) << c.round;
        EXPECT_EQ(reward.bonus, c.bonus) << c.round;
    }
}

}  // namespace
