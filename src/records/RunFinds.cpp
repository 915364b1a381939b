#include "records/RunFinds.h"

#include <algorithm>

#include "platform/base/Lists.h"
#include "records/RunPace.h"

namespace {

int64_t RoundsPlayed(const RunCourse& course) {
    return std::max<int64_t>(int64_t(course.round) - std::max(course.firstRound, 1) + 1, 0) + (course.revived ? 1 : 0);
}

// The most that a count of finds can reach, within the allowance.
int64_t WithinAllowance(int allowance, double most) {
    return int64_t(std::clamp(most, 0.0, double(std::max(allowance, 0))));
}

struct Waves {
    const InfiniteMode& mode;
    const InfiniteBoss& boss;
    const std::vector<InfiniteModeRound>& rows;

    int BossInterval() const { return std::max(mode.BOSS_SPAWN_ROUND, 1); }

    // A wait of the skill's cool time set up at the top speed, against the round's clock set up at speed 1.
    double Summons() const {
        const double cycles =
            double(kTopRunSpeed) * std::max(mode.BOSS_ROUND_TIME, 0) / std::max(boss.SPAWN_SKILL_COOLTIME, 1);
        return (cycles + 1) * kBlackBossSummons;
    }

    double Wave(int64_t round) const {
        if (round % BossInterval() == 0) return Summons();
        const InfiniteModeRound* row = FindRoundRow(rows, int(std::min<int64_t>(round, Count(rows) + 1)), false);
        return row ? std::max(row->MonsterCount, 0) : 0;
    }

    // The monsters of the rounds from first to last. Past the table every round but a boss's takes the last row.
    double Between(int64_t first, int64_t last) const {
        double monsters = 0;
        int64_t round = first;
        for (; round <= last && round <= Count(rows); ++round) monsters += Wave(round);
        if (round > last) return monsters;
        const int64_t bosses = last / BossInterval() - (round - 1) / BossInterval();
        const int64_t others = last - round + 1 - bosses;
        return monsters + double(bosses) * Summons() + (rows.empty() ? 0.0 : double(others) * Wave(Count(rows) + 1));
    }

    double Largest() const {
        double largest = Summons();
        for (const InfiniteModeRound& row : rows) largest = std::max(largest, double(row.MonsterCount));
        return largest;
    }
};

}  // namespace

int64_t MostMineFinds(int allowance, const RunCourse& course) {
    return WithinAllowance(allowance, double(RoundsPlayed(course)) * (std::max(allowance, 0) / kFindsInAllowance));
}

int64_t MostMonsterFinds(int allowance, const RunCourse& course, const InfiniteMode& mode, const InfiniteBoss& boss,
                         const std::vector<InfiniteModeRound>& rows) {
    const Waves waves{mode, boss, rows};
    double monsters = waves.Between(std::max(course.firstRound, 1), course.round);
    if (course.revived) monsters += waves.Largest();
    return WithinAllowance(allowance, monsters * (kDropLimit - 1));
}
