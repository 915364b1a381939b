/*
 * Checks the lobby's text, ordering and combat power rules on fixed values, without a running game
 * or a backend. Dates are written out or derived from one another, so results do not depend on the
 * clock.
 */
#include <gmock/gmock.h>

#include "arena/lobby/ArenaLobbyRules.h"

namespace {

using testing::ElementsAre;

TEST(ArenaLobbyRules, AgeLabelsRoundToTheirUnit) {
    // The unit is chosen from the unrounded age, and rounding comes second. So 59.6 minutes is
    // still under an hour and becomes "60m", and 23.9 hours becomes "24h"; 50 hours is 2.08 days,
    // or "2d". A negative age falls to minutes.
    const struct {
        TimeSpan age;
        const char* text;
    } cases[] = {
        {TimeSpan::FromMinutes(30), "30m ago"}, {TimeSpan::FromMinutes(59.6), "60m ago"},
        {TimeSpan::FromHours(1), "1h ago"},     {TimeSpan::FromHours(5), "5h ago"},
        {TimeSpan::FromHours(23.9), "24h ago"}, {TimeSpan::FromHours(50), "2d ago"},
        {TimeSpan::FromDays(400), "400d ago"},  {TimeSpan::FromMinutes(-3), "-3m ago"},
    };
    for (const auto& [age, text] : cases) EXPECT_EQ(BattleAgeText(age), text) << age.TotalMinutes();
}

TEST(ArenaLobbyRules, RewardBandsNameTheirPlaces) {
    const struct {
        int min, max;
        const char* text;
    } cases[] = {
        {1, 1, "1st place"},    {2, 2, "2nd place"},    {3, 3, "3rd place"},         {4, 4, "4th place"},
        {11, 11, "11th place"}, {21, 21, "21th place"}, {4, 10, "4th ~ 10th place"}, {1, 3, "1th ~ 3th place"},
    };
    // Equal bounds name a single place, as 4 and 4 give "4th place"; different bounds name both
    // ends, as 4 and 10 give "4th ~ 10th place".
    for (const auto& [min, max, text] : cases) {
        EXPECT_EQ(PlaceText({.MinRank = min, .MaxRank = max}), text) << min << "-" << max;
    }
}

TEST(ArenaLobbyRules, SignsAndRanks) {
    EXPECT_EQ(ScoreChangeText(12), "+12");
    // Only gains get a plus sign; zero stays bare.
    EXPECT_EQ(ScoreChangeText(0), "0");
    EXPECT_EQ(ScoreChangeText(-7), "-7");
    // Rank 0 stands for having no place, so it is shown as a dash.
    EXPECT_EQ(RankText(0), "-");
    EXPECT_EQ(RankText(4), "4");
}

TEST(ArenaLobbyRules, DaysLeftCountWholeDaysAndStopAtZero) {
    const ArenaSeasonInfo season{1, 1, "2026-01-05T00:00:00.000Z", "2026-02-01T23:59:59.999Z"};
    const DateTime start = *DateTime::Parse("2026-01-05T00:00:00Z");
    // From the start to the last millisecond of 1 February is just short of 28 days, and the part
    // day is dropped, leaving 27.
    EXPECT_EQ(SeasonDaysLeft(season, start), 27);
    EXPECT_EQ(SeasonDaysLeft(season, season.endDate().AddHours(-23)), 0);
    EXPECT_EQ(SeasonDaysLeft(season, season.endDate().AddDays(3)), 0);
}

TEST(ArenaLobbyRules, ListsAreOrderedAndKeepTheAnswerOrderAmongEquals) {
    const DateTime day = *DateTime::Parse("2026-01-10T00:00:00Z");
    // Ids 1 and 3 share a date, so they must come out in the order they went in; an unstable sort
    // could swap them.
    std::vector<ArenaBattleLogDB> logs{{.Id = 1, .BattleDate = day},
                                       {.Id = 2, .BattleDate = day.AddHours(2)},
                                       {.Id = 3, .BattleDate = day},
                                       {.Id = 4, .BattleDate = day.AddHours(-1)}};
    std::vector<int> ids;
    for (const ArenaBattleLogDB& log : NewestFirst(logs)) ids.push_back(log.Id);
    EXPECT_THAT(ids, ElementsAre(2, 1, 3, 4));

    std::vector<int> seasons;
    for (const ArenaSeasonHistory& history : LatestSeasonFirst({{.Season = 3}, {.Season = 5}, {.Season = 4}})) {
        seasons.push_back(history.Season);
    }
    EXPECT_THAT(seasons, ElementsAre(5, 4, 3));

    std::vector<std::string> names;
    // Rank 0 goes behind every ranked party although it is the smallest number, and the two
    // parties of rank 3 keep their order.
    for (const ArenaPartyInfo& party : ByRank({{.NickName = "c", .Rank = 3},
                                               {.NickName = "none", .Rank = 0},
                                               {.NickName = "a", .Rank = 1},
                                               {.NickName = "c2", .Rank = 3}})) {
        names.push_back(party.NickName);
    }
    EXPECT_THAT(names, ElementsAre("a", "c", "c2", "none"));
}

TEST(ArenaLobbyRules, ASlimeWithoutASkillRowMakesItsPartyShowNoCombatPower) {
    const SkillTable skills{{.SkillID = 0}, {.SkillID = 3}};
    ArenaSlimeInfo slime;
    slime.Hp = 500;
    slime.Atk = 40;
    slime.Def = 10;
    ArenaPartyInfo party;
    for (int skill : {0, 3, 3, 0, 3}) {
        slime.SkillId = skill;
        party.ArenaSlimeInfos.push_back(slime);
    }
    EXPECT_GT(PartyCp(party, skills), 0);
    // Skill 17 has no row in the table. That one slime brings the whole party to 0, rather than
    // being left out of the sum.
    party.ArenaSlimeInfos[2].SkillId = 17;
    EXPECT_EQ(PartyCp(party, skills), 0);
    EXPECT_EQ(PartyCp({}, skills), 0);
}

}  // namespace
