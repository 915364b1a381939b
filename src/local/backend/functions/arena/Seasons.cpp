/*
 * Works out which arena season is running and, when a new one has begun, closes the old one. No
 * timer does this: the start of a day and the functions added through AddArenaFunction call
 * EnterCurrentSeason, which compares the season in the table with the last number in
 * arena_seasons. On a change it records results and pays rewards, then resets the teams and stores
 * the new number.
 */
#include "local/backend/functions/arena/Seasons.h"

#include <limits>

#include "local/backend/functions/arena/Teams.h"
#include "platform/base/Lists.h"

namespace local {
namespace {

constexpr int kPreSeason = -1;

// The shipped seasons, with a pre-season before them and repeats of the last one after them. The coming season is
// listed too, since a client keeps the table while it runs.
std::vector<ArenaSeasonInfo> RollingSeasons(std::vector<ArenaSeasonInfo> seasons, DateTime now) {
    if (seasons.empty()) return seasons;
    const TimeSpan tick = TimeSpan::FromMilliseconds(1);
    // Copies, because adding rows to the vector can move its elements.
    const ArenaSeasonInfo first = seasons.front();
    const ArenaSeasonInfo last = seasons.back();
    if (now < first.startDate()) {
        seasons.insert(seasons.begin(),
                       {kPreSeason, first.RewardNo, DateTime().ToIso(), (first.startDate() - tick).ToIso()});
    }
    // A season ends one tick before the next begins, so the tick is added back: from midnight to
    // 23:59:59.999 on the 28th day makes 28 days.
    const double days = (last.endDate() - last.startDate() + tick).TotalDays();
    if (now < last.startDate() || days < 1) return seasons;

    // With 28 days and 60 gone since the last shipped start, passed is 2, and repeats 2 and 3 are
    // added, starting on days 56 and 84. During the last shipped season passed is 0, and only
    // repeat 1 is added.
    const int passed = int((now - last.startDate()).TotalDays() / days);
    for (int repeat = std::max(passed, 1); repeat <= passed + 1; ++repeat) {
        const DateTime start = last.startDate().AddDays(days * repeat);
        seasons.push_back({last.SeasonNo + repeat, last.RewardNo, start.ToIso(), (start.AddDays(days) - tick).ToIso()});
    }
    return seasons;
}

void PayReward(const Context& context, const std::string& playerId, int rank) {
    const ArenaSeasonReward* reward =
        FindIf(context.tables.Rows<ArenaSeasonReward>(),
               [&](const ArenaSeasonReward& row) { return row.MinRank <= rank && rank <= row.MaxRank; });
    if (!reward) return;
    Player player(context, playerId);
    const auto currency = ECurrency(reward->Type);
    // One player's full purse must not keep the season from ending.
    player.Earn(currency, std::min(reward->Reward, std::numeric_limits<int>::max() - player.Balance(currency)));
}

void CloseSeason(const Context& context, int season) {
    int rank = 0;
    for (const Team& team : Teams(context).Ranking(-1)) {
        // Rivals take up ranks although they get no result and no reward: a player behind two of
        // them is third.
        ++rank;
        if (team.isRival) continue;
        const auto tier = EArenaTier(TierOf(context.tables.Rows<ArenaTier>(), team.score).Tier);
        const ArenaSeasonHistory result{season, rank, team.id, tier, team.score, team.wins, team.losses, team.draws};
        context.db.Execute("INSERT INTO arena_history VALUES (?, ?, ?)", team.id, season, result);
        PayReward(context, team.id, rank);
    }
}

// Only ever forwards, so that a clock that is put back pays no season twice.
void EnterCurrentSeason(const Context& context) {
    const ArenaSeasonInfo* current = FindCurrentSeason(context.tables.Rows<ArenaSeasonInfo>(), context.now);
    const auto running = context.db.First<int>("SELECT number FROM arena_seasons ORDER BY number DESC LIMIT 1");
    // An empty value compares as less than any number, so the very first season is entered too,
    // even the pre-season with its -1.
    if (!current || running >= current->SeasonNo) return;
    // Only the season that was last entered is closed. If 5 was running and 8 is current, 6 and 7
    // leave no results. This must come before Reset, since the ranking needs the old scores.
    if (running) CloseSeason(context, *running);
    Teams(context).Reset();
    context.db.Execute("INSERT INTO arena_seasons VALUES (?)", current->SeasonNo);
}

void GetArenaSeasonHistory(Call& call) {
    call.Answer("Infos", call.db.All<ArenaSeasonHistory>(
                             "SELECT result FROM arena_history WHERE player = ? ORDER BY season", call.player.Id()));
}

}  // namespace

void RegisterSeasonFunctions(Functions& functions) {
    functions.AddTables(R"(
        CREATE TABLE IF NOT EXISTS arena_seasons (number INTEGER PRIMARY KEY);
        CREATE TABLE IF NOT EXISTS arena_history (
            player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
            season INTEGER NOT NULL,
            result TEXT NOT NULL,
            PRIMARY KEY (player, season)))");
    functions.AddComputedTable<ArenaSeasonInfo>(RollingSeasons);
    // The reward is then in the first balance that the player sees.
    functions.On<DayStarted>([](Call& call, const DayStarted&) { EnterCurrentSeason(call); });
    AddArenaFunction(functions, EServerFunction::GetArenaSeasonHistory, GetArenaSeasonHistory);
}

void AddArenaFunction(Functions& functions, EServerFunction name, void (*function)(Call&)) {
    functions.Add(name, [function](Call& call) {
        // The season changes first, so that the function sees teams that are already reset.
        EnterCurrentSeason(call);
        function(call);
    });
}

bool IsArenaClosed(const Context& context) {
    // Only the maintenance times are compared with the shifted clock; the season check uses the
    // plain one.
    const DateTime scheduled = context.now.AddHours(kScheduleOffsetHours);
    const auto isNow = [&](const ManageData& row) {
        return row.gameBanTimeStart() <= scheduled && scheduled <= row.gameBanTimeEnd();
    };
    return !FindCurrentSeason(context.tables.Rows<ArenaSeasonInfo>(), context.now) ||
           FindIf(context.tables.Rows<ManageData>(), isNow);
}

}  // namespace local
