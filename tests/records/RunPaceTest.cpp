#include <gmock/gmock.h>

#include "records/RunPace.h"

namespace {

// At the top speed a tick of the clock takes 4/9 s and a monster's step at the gate 2/9 s.
constexpr double kTick = 4.0 / 9, kStep = 2.0 / 9;

// Every third round is a boss's. Monsters leave the gate 500 ms apart, so a wave of n takes n - 1 steps.
struct SmallTable : testing::Test {
    InfiniteMode mode{
        .MONSTER_SPAWN_TIME = 500, .DEFALUT_ROUND_TIME = 10, .BOSS_SPAWN_ROUND = 3, .BOSS_ROUND_TIME = 20};
    std::vector<InfiniteModeRound> rows{{1, 4, 10, 1, 1}, {2, 1, 10, 1, 1}, {3, 1, 10, 1, 1}, {4, 7, 10, 1, 1}};
};

TEST_F(SmallTable, ARoundTakesItsWaveAtTheGateOrOneTickWhicheverIsLonger) {
    const double expected[] = {
        0,
        3 * kStep,                          // round 1: four monsters
        3 * kStep + kTick,                  // round 2: one monster, so a tick
        3 * kStep + 2 * kTick,              // round 3: a boss, a tick
        3 * kStep + 2 * kTick + 6 * kStep,  // round 4: seven monsters
    };
    for (int round = 1; round <= 5; ++round) {
        EXPECT_NEAR(LeastSecondsToRound(mode, rows, round), expected[round - 1], 1e-9) << round;
    }
    EXPECT_EQ(LeastSecondsToRound(mode, rows, 0), 0);
    EXPECT_EQ(LeastSecondsToRound(mode, rows, -5), 0);
}

TEST_F(SmallTable, PastTheTableTheLastRowServesAndBossesKeepTheirTurn) {
    // From round 5 on, two rounds of the last row's seven monsters and a boss in every three.
    const double fromFive = LeastSecondsToRound(mode, rows, 5);
    const auto from5 = [&](int round) {
        double seconds = fromFive;
        for (int next = 5; next < round; ++next) seconds += next % 3 == 0 ? kTick : 6 * kStep;
        return seconds;
    };
    for (const int round : {6, 7, 8, 1000, 1001}) {
        EXPECT_NEAR(LeastSecondsToRound(mode, rows, round), from5(round), 1e-6) << round;
    }
    EXPECT_GT(LeastSecondsToRound(mode, rows, INT32_MAX), 1e8) << "no overflow, and no loop of that length";
}

TEST_F(SmallTable, ARunIsLostNoSoonerThanTheEarliestEndOfARoundsFullTime) {
    // Round 1 runs out after 14 ticks; round 2, which starts 3 steps in, after 11 more: the sooner one.
    EXPECT_NEAR(LeastSecondsToLose(mode, rows), 3 * kStep + 11 * kTick, 1e-9);
    rows[1].MonsterCount = 8;
    EXPECT_NEAR(LeastSecondsToLose(mode, rows), 14 * kTick, 1e-9);
}

}  // namespace
