#pragma once

#include <string>
#include <vector>

#include "records/Arena.h"

// What the arena lobby and its side screens make of the records, apart from any screen.

// The party's combat power as its row shows it: 0, and logged, when a slime's skill has no row.
int PartyCp(const ArenaPartyInfo& party, const SkillTable& skills);

// "30m ago", "5h ago", "2d ago": the age of a defence-log entry, rounded to whole units.
std::string BattleAgeText(TimeSpan age);
// A ranking-point change with its sign; a change of 0 has none.
std::string ScoreChangeText(int score);
// A ranking position, or "-" for an unranked one.
std::string RankText(int rank);
// "1st place", "2nd place", ... for a band of one position, "4th ~ 10th place" for a wider one.
std::string PlaceText(const ArenaSeasonReward& band);
// Whole days from the moment to the end of the season; never below 0.
int SeasonDaysLeft(const ArenaSeasonInfo& season, DateTime now);

// Orders that keep the backend's order among equals.
std::vector<ArenaBattleLogDB> NewestFirst(std::vector<ArenaBattleLogDB> logs);
std::vector<ArenaSeasonHistory> LatestSeasonFirst(std::vector<ArenaSeasonHistory> seasons);
std::vector<ArenaPartyInfo> ByRank(std::vector<ArenaPartyInfo> parties);
