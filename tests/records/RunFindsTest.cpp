#include <gmock/gmock.h>

#include "records/RunFinds.h"

namespace {

// Every third round is a boss's, which lasts 20 ticks; the Black boss calls its monsters every 10 s, so in a boss
// round at most (1.5 x 20 / 10 + 1) x 5 = 20 of them.
struct Tables : testing::Test {
    InfiniteMode mode{.BOSS_SPAWN_ROUND = 3, .BOSS_ROUND_TIME = 20};
    InfiniteBoss boss{.SPAWN_SKILL_COOLTIME = 10};
    std::vector<InfiniteModeRound> rows{{1, 4, 10, 1, 1}, {2, 1, 10, 1, 1}, {3, 1, 10, 1, 1}, {4, 7, 10, 1, 1}};

    int64_t Monsters(const RunCourse& course, int allowance = 1'000'000) {
        return MostMonsterFinds(allowance, course, mode, boss, rows);
    }
};

TEST_F(Tables, TheMineFindsAHundredthOfItsAllowanceInEachPauseOfTheRoundsPlayed) {
    const std::tuple<RunCourse, int, int64_t> cases[] = {
        {{1, 0}, 1000, 0},   // left in the first countdown
        {{1, 1}, 1000, 10},  // the pause after the round that ended the run
        {{1, 8}, 1000, 80},
        {{1, 8, true}, 1000, 90},  // the lost round played again
        {{16, 15}, 1000, 0},       // a kick start left before its first round
        {{16, 16}, 1000, 10},
        {{16, 30}, 1000, 150},
        {{1, 500}, 1000, 1000},  // never beyond the allowance
        {{1, 50}, 99, 0},        // a hundredth of less than 100 is nothing
        {{1, 2'000'000'000}, 2'000'000'000, 2'000'000'000},
    };
    for (const auto& [course, allowance, most] : cases) {
        EXPECT_EQ(MostMineFinds(allowance, course), most)
            << course.firstRound << " to " << course.round << (course.revived ? " revived" : "");
    }
}

TEST_F(Tables, AKillDropsAtMostFourAndTheRoundsBringTheirWavesAndTheBlackBossesCalls) {
    const std::pair<RunCourse, int64_t> cases[] = {
        {{1, 0}, 0},
        {{1, 1}, 4 * 4},
        {{1, 2}, 4 * 5},
        {{1, 3}, 4 * (5 + 20)},  // a boss round: its boss's drop counts for nothing
        {{1, 4}, 4 * (5 + 20 + 7)},
        {{1, 6}, 4 * (5 + 20 + 7 + 7 + 20)},    // past the table the last row serves
        {{1, 4, true}, 4 * (5 + 20 + 7 + 20)},  // one more wave, of the largest kind
        {{4, 4}, 4 * 7},                        // a kick start past round 3
        {{5, 7}, 4 * (7 + 20 + 7)},
        {{4, 3}, 0},
    };
    for (const auto& [course, most] : cases) {
        EXPECT_EQ(Monsters(course), most)
            << course.firstRound << " to " << course.round << (course.revived ? " revived" : "");
    }
    EXPECT_EQ(Monsters({1, 6}, 100), 100) << "never beyond the allowance";
    EXPECT_EQ(Monsters({1, 2'000'000'000}, 2'000'000'000), 2'000'000'000) << "no overflow, and no loop that long";
    rows.clear();
    EXPECT_EQ(Monsters({1, 6}), 4 * 40) << "no rows: only the bosses' calls";
}

}  // namespace
