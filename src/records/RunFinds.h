#pragma once

#include <vector>

#include "records/InfiniteMode.h"

// The Darazadezu finds of an Infinite-mode run: the rules that the battle draws them by and the most that the backend
// pays for a reported round.

// One mine find brings this share of the run's mine allowance.
inline constexpr int kFindsInAllowance = 100;
// A kill drops less than this many, and less than what is left of the allowance.
inline constexpr int kDropLimit = 5;
// The Black boss calls this many monsters in each cycle of its skill.
inline constexpr int kBlackBossSummons = 5;

// What the backend knows of a run when it is reported.
struct RunCourse {
    // The first round played: past the rounds that a kick start skips.
    int firstRound = 1;
    // The round that the run reports.
    int round = 0;
    // A revive plays the lost round again.
    bool revived = false;
};

// The mine finds once in each pause between rounds, which follows every round played, the one that ends the run too.
int64_t MostMineFinds(int allowance, const RunCourse& course);
// Each ordinary monster that a round can bring drops at most kDropLimit - 1, a boss's drop counts for nothing. A boss
// round brings no more monsters than the Black boss can call in the round's full time at the top speed; a revive brings
// one more wave, of the largest kind.
int64_t MostMonsterFinds(int allowance, const RunCourse& course, const InfiniteMode& mode, const InfiniteBoss& boss,
                         const std::vector<InfiniteModeRound>& rows);
