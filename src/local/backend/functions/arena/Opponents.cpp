#include "local/backend/functions/arena/Opponents.h"

#include "local/backend/functions/arena/Rivals.h"
#include "platform/base/Lists.h"
#include "platform/base/Random.h"

namespace local {
namespace {

// How many of the nearest teams a draw chooses from.
constexpr int kPoolSize = 8;
constexpr int kEasyPoolSize = 3;
// An easy opponent has at most this share of the player's strength.
constexpr double kEasyShare = 0.5;

// Numbers count twice in a battle, in what a party deals and in what it can take.
double Strength(const ArenaPartyInfo& party) {
    double power = 0;
    for (const ArenaSlimeInfo& slime : party.ArenaSlimeInfos) power += CombatPower(slime.Stats(), 0);
    return power * Count(party.ArenaSlimeInfos);
}

// The first offer is made before there is a party, and then falls back on the weakest rival of all.
std::vector<std::string> EasyRivals(const Context& context, const std::vector<Team>& rivals, double ownStrength) {
    std::vector<std::string> easy;
    std::map<double, std::string> byStrength;
    for (const Team& rival : rivals) {
        const double strength = Strength(RivalParty(context.tables, rival.id));
        byStrength[strength] = rival.id;
        if (strength <= ownStrength * kEasyShare) easy.push_back(rival.id);
        if (Count(easy) == kEasyPoolSize) break;
    }
    if (easy.empty() && !byStrength.empty()) easy.push_back(byStrength.begin()->second);
    return easy;
}

}  // namespace

std::vector<std::string> ChooseOpponents(const Context& context, const Team& team) {
    std::vector<std::string> chosen;
    const auto drawFrom = [&](std::vector<std::string> pool) {
        const auto wasOffered = [&](const std::string& id) { return Has(team.opponents, id); };
        std::erase_if(pool, [&](const std::string& id) { return Has(chosen, id); });
        if (!std::ranges::all_of(pool, wasOffered)) std::erase_if(pool, wasOffered);
        if (!pool.empty()) chosen.push_back(pool[Random::Range(0, Count(pool))]);
        return !pool.empty();
    };
    const Teams teams(context);
    const auto neighbours = [&](bool rivals) {
        std::vector<std::string> ids;
        for (const Team& other : teams.Near(team, rivals, kPoolSize)) {
            if (!teams.Party(other).ArenaSlimeInfos.empty()) ids.push_back(other.id);
        }
        return ids;
    };

    drawFrom(EasyRivals(context, teams.Near(team, true, -1), Strength(teams.Party(team))));
    drawFrom(neighbours(false));
    const std::vector<std::string> rivals = neighbours(true);
    while (Count(chosen) < kOfferedOpponents) {
        if (!drawFrom(rivals)) break;
    }
    return chosen;
}

std::vector<ArenaPartyInfo> OfferedParties(const Context& context, const Team& team) {
    const Teams teams(context);
    std::vector<ArenaPartyInfo> parties;
    for (const std::string& id : team.opponents) {
        const std::optional<Team> opponent = teams.Find(id);
        if (!opponent) continue;
        ArenaPartyInfo party = teams.Party(*opponent);
        if (!party.ArenaSlimeInfos.empty()) parties.push_back(std::move(party));
    }
    return parties;
}

}  // namespace local
