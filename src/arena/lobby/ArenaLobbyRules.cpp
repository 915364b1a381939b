/*
 * Works out figures, texts and orders from the records it is given. Apart from the error log in
 * PartyCp it changes nothing outside: the sorting functions take their lists by value and return
 * the sorted copy.
 */
#include "arena/lobby/ArenaLobbyRules.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/base/Format.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"

int PartyCp(const ArenaPartyInfo& party, const SkillTable& skills) {
    // Checks every slime before CP runs, so one unknown skill voids the whole figure and no
    // partial sum is shown. An empty party passes straight on to CP.
    for (const ArenaSlimeInfo& slime : party.ArenaSlimeInfos) {
        if (!FindBy(skills, &Skill::SkillID, slime.SkillId)) {
            Log::Error("Slime {0} of {1} has the unknown skill {2}", slime.Id, party.PlayFabId, slime.SkillId);
            return 0;
        }
    }
    return party.CP(skills);
}

std::string BattleAgeText(TimeSpan age) {
    // The limits test the unrounded age: 30 hours passes both, and 30 / 24 = 1.25 reads "1d ago".
    if (age.TotalHours() < 1) return Format("{0:N0}m ago", age.TotalMinutes());
    if (age.TotalHours() < 24) return Format("{0:N0}h ago", age.TotalHours());
    return Format("{0:N0}d ago", age.TotalHours() / 24);
}

std::string ScoreChangeText(int score) {
    return score > 0 ? Format("+{0}", score) : std::to_string(score);
}

std::string RankText(int rank) {
    return rank == 0 ? "-" : std::to_string(rank);
}

std::string PlaceText(const ArenaSeasonReward& band) {
    if (band.MinRank != band.MaxRank) return Format("{0}th ~ {1}th place", band.MinRank, band.MaxRank);
    switch (band.MinRank) {
        case 1: return "1st place";
        case 2: return "2nd place";
        case 3: return "3rd place";
        default: return Format("{0}th place", band.MinRank);
    }
}

int SeasonDaysLeft(const ArenaSeasonInfo& season, DateTime now) {
    // With 36 hours left, 1.5 days floors to 1, and the last day counts as 0. Half a day past the
    // end floors to -1, which max lifts to 0.
    return std::max(0, int(std::floor((season.endDate() - now).TotalDays())));
}

std::vector<ArenaBattleLogDB> NewestFirst(std::vector<ArenaBattleLogDB> logs) {
    std::ranges::stable_sort(logs, std::greater{}, &ArenaBattleLogDB::BattleDate);
    return logs;
}

std::vector<ArenaSeasonHistory> LatestSeasonFirst(std::vector<ArenaSeasonHistory> seasons) {
    std::ranges::stable_sort(seasons, std::greater{}, &ArenaSeasonHistory::Season);
    return seasons;
}

std::vector<ArenaPartyInfo> ByRank(std::vector<ArenaPartyInfo> parties) {
    // Unranked parties, at 0, come last.
    const auto place = [](const ArenaPartyInfo& party) { return party.Rank == 0 ? INT_MAX : party.Rank; };
    // A plain sort would put rank 0 before rank 1; with the key above, ranks 3, 0, 1 come out as
    // 1, 3, 0.
    std::ranges::stable_sort(parties, std::less{}, place);
    return parties;
}
