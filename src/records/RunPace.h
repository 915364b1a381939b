#pragma once

#include <vector>

#include "records/InfiniteMode.h"

// The timing of an Infinite-mode run that the battle keeps and the backend checks reports against.

// The highest speed of the speed button.
inline constexpr float kTopRunSpeed = 1.5f;
// Game seconds at speed 1 between two ticks of the round clock, and between two monsters' steps at the gate.
inline constexpr float kClockTickSeconds = 1;
inline constexpr float kStartStepSeconds = 0.5f;

// A round's row, or null where the table has a gap or no rows. Past its end the last row serves, and the one before it
// for a boss where there is one.
const InfiniteModeRound* FindRoundRow(const std::vector<InfiniteModeRound>& rows, int round, bool forBoss);
// The half seconds that the monster of this index waits at the gate.
int StartSteps(float spawnSeconds, int index);

// Ticks of the round clock before a run's first round, which the battle counts down and the backend waits for.
inline constexpr int kFirstCountdownTicks = 6;

// The least real seconds from the end of the first countdown to the start of that round, for a run whose first round
// is `firstRound` (a kick start skips the rounds before it). Each round is played at the top speed, where every wait of
// w game seconds is divided by the speed and then passes the speed times as fast, and ends the moment its last monster
// has stepped through the gate and the next tick of the clock comes.
double LeastSecondsToRound(const InfiniteMode& mode, const std::vector<InfiniteModeRound>& rows, int round,
                           int firstRound = 1);
// The least real seconds in which a run can report that round. A run ends when its lives go at a round's time-out, so
// it waits for the first countdown, the rounds before and that round's full time. Only a kick ends a run sooner: it
// starts the first round at once, ends a round the moment it starts and cuts the pause it comes in short by up to a
// tick, so while players are being kicked (`inKickTime`) a round may be reported from its start, less that tick.
double LeastSecondsToReport(const InfiniteMode& mode, const std::vector<InfiniteModeRound>& rows, int round,
                            int firstRound, bool inKickTime);
// The least real seconds before a run can be lost without a kick: the earliest end of a round's full time.
double LeastSecondsToLose(const InfiniteMode& mode, const std::vector<InfiniteModeRound>& rows, int firstRound = 1);
