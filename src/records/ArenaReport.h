#pragma once

#include <optional>
#include <string>

#include "records/Arena.h"
#include "records/Skills.h"

// What a battle between two parties, as they were handed out, can bring about. The client fights the battle and
// reports it; the backend holds the parties and the tables, and checks the report against these bounds, which every
// honest battle stays within. Times are battle seconds since the start.
namespace ArenaReport {

// The least time in which the winners could deal all of the losers' HP: each normal hit at the top of its spread,
// with the colour advantage and critical where the slime can hit critically, each shot as soon as its wait allows;
// each attacking skill as soon as its cooldown allows, on as many losers as it reaches; every loser burning from the
// first fire strike on; no heal, shield or damage cut on the losers' side. Infinite when they could not at all.
double LeastKnockOut(const ArenaPartyInfo& winners, const ArenaPartyInfo& losers, const SkillTable& skills);

// The most time that a clock showing that many whole seconds stands for: it ticks each battle second, so it is
// behind by less than one.
double LatestTime(int clock);

// The team bar's maximum and its value at the end, as the battle counts them.
int TeamHp(const ArenaPartyInfo& party);
int TeamEndHp(const ArenaPartyInfo& party);

// The party as fought with none of its slimes alive in its battle data.
bool AllDown(const ArenaPartyInfo& party);

// What the two parties' battle data shows that no battle of the report's result and clock brings about, or nothing.
// The parties are those that were handed out, with the stats as fought and the slimes' reported data.
std::optional<std::string> FaultOf(const ArenaInGameData& report, const SkillTable& skills, int limit);

}  // namespace ArenaReport
