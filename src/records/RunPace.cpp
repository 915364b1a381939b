#include "records/RunPace.h"

#include <algorithm>

#include "platform/base/Lists.h"
#include "platform/base/Math.h"

namespace {

// A wait of w game seconds at speed s lasts w / s game seconds, which pass s times as fast as real ones.
constexpr double AtTopSpeed(double gameSeconds) {
    return gameSeconds / (double(kTopRunSpeed) * kTopRunSpeed);
}

struct Pace {
    const InfiniteMode& mode;
    const std::vector<InfiniteModeRound>& rows;

    int BossInterval() const { return std::max(mode.BOSS_SPAWN_ROUND, 1); }
    bool IsBoss(int64_t round) const { return round % BossInterval() == 0; }
    // Past the end of the table every round takes the last row.
    int Row(int64_t round) const { return int(std::min<int64_t>(round, Count(rows) + 1)); }

    // From the round's start to the tick that starts the next one.
    double Span(int64_t round) const {
        const double tick = AtTopSpeed(kClockTickSeconds);
        if (IsBoss(round)) return tick;
        const InfiniteModeRound* row = FindRoundRow(rows, Row(round), false);
        const int steps = row ? StartSteps(float(mode.MONSTER_SPAWN_TIME) / 1000, row->MonsterCount - 1) : 0;
        return std::max(tick, steps * AtTopSpeed(kStartStepSeconds));
    }

    // The round's full time on the clock.
    double FullTime(int64_t round) const {
        if (IsBoss(round)) return AtTopSpeed(kClockTickSeconds) * mode.BOSS_ROUND_TIME;
        const InfiniteModeRound* row = FindRoundRow(rows, Row(round), false);
        return row ? AtTopSpeed(kClockTickSeconds) * (mode.DEFALUT_ROUND_TIME + row->MonsterCount) : 0;
    }
};

}  // namespace

const InfiniteModeRound* FindRoundRow(const std::vector<InfiniteModeRound>& rows, int round, bool forBoss) {
    if (round <= Count(rows)) return FindBy(rows, &InfiniteModeRound::Round, round);
    if (rows.empty()) return nullptr;
    // A table of one row has no row before its last, so its bosses take the last row too.
    return &rows[rows.size() - (forBoss && rows.size() >= 2 ? 2 : 1)];
}

int StartSteps(float spawnSeconds, int index) {
    return SaturateToInt(spawnSeconds * float(index) * 2);
}

double LeastSecondsToRound(const InfiniteMode& mode, const std::vector<InfiniteModeRound>& rows, int round,
                           int firstRound) {
    const Pace pace{mode, rows};
    const int64_t steady = Count(rows) + 1;
    double seconds = 0;
    int64_t next = std::max(firstRound, 1);
    for (; next < round && next < steady; ++next) seconds += pace.Span(next);
    // Past the table the spans repeat with the bosses, so whole cycles are added at once.
    if (const int64_t cycles = (round - next) / pace.BossInterval(); cycles > 0) {
        double cycle = 0;
        for (int k = 0; k < pace.BossInterval(); ++k) cycle += pace.Span(next + k);
        seconds += double(cycles) * cycle;
        next += cycles * pace.BossInterval();
    }
    for (; next < round; ++next) seconds += pace.Span(next);
    return seconds;
}

double LeastSecondsToReport(const InfiniteMode& mode, const std::vector<InfiniteModeRound>& rows, int round,
                            int firstRound, bool inKickTime) {
    const double tick = AtTopSpeed(kClockTickSeconds);
    if (inKickTime) return std::max(LeastSecondsToRound(mode, rows, round, firstRound) - tick, 0.0);
    // No round before the first one ends a run.
    const int lost = std::max({round, firstRound, 1});
    return kFirstCountdownTicks * tick + LeastSecondsToRound(mode, rows, lost, firstRound) +
           Pace{mode, rows}.FullTime(lost);
}

double LeastSecondsToLose(const InfiniteMode& mode, const std::vector<InfiniteModeRound>& rows, int firstRound) {
    const Pace pace{mode, rows};
    double earliest = -1;
    double start = 0;
    const int64_t first = std::max(firstRound, 1);
    // Later rounds start later; past the table one more boss cycle shows every kind of round.
    for (int64_t round = first; round <= std::max<int64_t>(Count(rows), first - 1) + pace.BossInterval(); ++round) {
        if (earliest >= 0 && start >= earliest) break;
        if (const double full = pace.FullTime(round); full > 0 && (earliest < 0 || start + full < earliest)) {
            earliest = start + full;
        }
        start += pace.Span(round);
    }
    return kFirstCountdownTicks * AtTopSpeed(kClockTickSeconds) + std::max(earliest, 0.0);
}
