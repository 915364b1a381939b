#include <gmock/gmock.h>

#include "records/RunPace.h"

namespace {

// At the top speed a tick of the clock takes 4/9 s and a monster's step at the gate 2/9 s; the first countdown is six
// ticks.
constexpr double kTick = 4.0 / 9, kStep = 2.0 / 9, kCountdown = 6 * kTick;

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
    EXPECT_NEAR(LeastSecondsToLose(mode, rows), kCountdown + 3 * kStep + 11 * kTick, 1e-9);
    rows[1].MonsterCount = 8;
    EXPECT_NEAR(LeastSecondsToLose(mode, rows), kCountdown + 14 * kTick, 1e-9);
}

// A kick start plays from a later round, so its bound counts from there; a kick cuts the pause that it comes in short.
TEST_F(SmallTable, ARunCountsFromItsFirstRoundAndAKickCutsOnePauseShort) {
    for (const int first : {1, 3, 4, 7}) {
        for (const int round : {first, first + 1, first + 2, 9, 1000}) {
            const double expected =
                std::max(LeastSecondsToRound(mode, rows, round) - LeastSecondsToRound(mode, rows, first), 0.0);
            EXPECT_NEAR(LeastSecondsToRound(mode, rows, round, first), expected, 1e-6) << first << " to " << round;
            EXPECT_NEAR(LeastSecondsToReport(mode, rows, round, first, true), std::max(expected - kTick, 0.0), 1e-6);
        }
        EXPECT_EQ(LeastSecondsToRound(mode, rows, first - 1, first), 0) << "left before the first round";
    }
    EXPECT_NEAR(LeastSecondsToRound(mode, rows, 5, 4), 6 * kStep, 1e-9);

    // A boss round that the run begins with runs out sooner than any round from the start.
    mode.BOSS_ROUND_TIME = 5;
    EXPECT_NEAR(LeastSecondsToLose(mode, rows), kCountdown + 3 * kStep + 6 * kTick, 1e-9);
    EXPECT_NEAR(LeastSecondsToLose(mode, rows, 3), kCountdown + 5 * kTick, 1e-9);
    EXPECT_NEAR(LeastSecondsToLose(mode, rows, 20), kCountdown + 6 * kStep + 5 * kTick, 1e-9)
        << "past the table, the next boss";
}

// Without a kick a run ends only at a round's time-out: the report of a round waits for the first countdown, the rounds
// before it and its own full time (a normal round's 10 ticks and a tick for each monster, a boss's 20). A kick saves
// all but the rounds before, and a tick more.
TEST_F(SmallTable, AReportWaitsForTheRoundsTimeOutUnlessPlayersAreBeingKicked) {
    struct Case {
        int first, round;
        double withoutKick, inKickTime;
    };
    const Case cases[] = {
        {1, 0, kCountdown + 14 * kTick, 0},  // no round ends the run before its first
        {1, 1, kCountdown + 14 * kTick, 0},
        {1, 2, kCountdown + 3 * kStep + 11 * kTick, 3 * kStep - kTick},
        {1, 3, kCountdown + 3 * kStep + kTick + 20 * kTick, 3 * kStep},              // a boss round
        {1, 5, kCountdown + 9 * kStep + 2 * kTick + 17 * kTick, 9 * kStep + kTick},  // past the table
        {4, 3, kCountdown + 17 * kTick, 0},  // a kick start left before its first round
        {4, 4, kCountdown + 17 * kTick, 0},
        {4, 5, kCountdown + 6 * kStep + 17 * kTick, 6 * kStep - kTick},
    };
    for (const auto& [first, round, withoutKick, inKickTime] : cases) {
        EXPECT_NEAR(LeastSecondsToReport(mode, rows, round, first, false), withoutKick, 1e-9)
            << first << " to " << round;
        EXPECT_NEAR(LeastSecondsToReport(mode, rows, round, first, true), inKickTime, 1e-9) << first << " to " << round;
    }
    EXPECT_GT(LeastSecondsToReport(mode, rows, INT32_MAX, 1, false), 1e8);

    // The earliest loss is the earliest report of any round, so a revive bought then is never refused.
    for (const int first : {1, 3, 4, 7}) {
        double earliest = LeastSecondsToReport(mode, rows, first, first, false);
        for (int round = first + 1; round < first + 20; ++round) {
            earliest = std::min(earliest, LeastSecondsToReport(mode, rows, round, first, false));
        }
        EXPECT_NEAR(LeastSecondsToLose(mode, rows, first), earliest, 1e-9) << first;
    }
}

// A designer may leave a table of one row or none: the rounds past its end still have a pace and take no row there is
// not.
TEST(RunPace, ATableOfOneRowOrNoneServesPastItsEnd) {
    const InfiniteMode mode{
        .MONSTER_SPAWN_TIME = 500, .DEFALUT_ROUND_TIME = 10, .BOSS_SPAWN_ROUND = 3, .BOSS_ROUND_TIME = 20};
    const std::vector<InfiniteModeRound> one{{1, 4, 10, 1, 1}}, none;
    for (const int round : {1, 2, 3, 6, 99}) {
        for (const bool boss : {false, true}) {
            EXPECT_EQ(FindRoundRow(one, round, boss), &one[0]) << round << (boss ? " boss" : "");
            EXPECT_EQ(FindRoundRow(none, round, boss), nullptr) << round;
        }
    }
    EXPECT_NEAR(LeastSecondsToRound(mode, one, 4), 3 * kStep + 3 * kStep + kTick, 1e-9);
    EXPECT_NEAR(LeastSecondsToRound(mode, none, 4), 3 * kTick, 1e-9);
    EXPECT_NEAR(LeastSecondsToLose(mode, one), kCountdown + 14 * kTick, 1e-9);
    EXPECT_NEAR(LeastSecondsToLose(mode, none), kCountdown + 22 * kTick, 1e-9) << "a boss round's full time";
}

}  // namespace
