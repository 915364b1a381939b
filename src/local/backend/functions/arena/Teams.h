#pragma once

#include <optional>
#include <string>
#include <vector>

#include "local/backend/Context.h"
#include "records/ArenaRules.h"

namespace local {

// What the arena keeps of a player or a computer rival.
struct Team {
    static constexpr int kStartingScore = 1000;

    // A player's id or a rival's name.
    std::string id;
    bool isRival = false;
    int score = kStartingScore;
    // The battles that it has started this season.
    int wins = 0;
    int losses = 0;
    int draws = 0;
    std::vector<int> slimeIds;
    std::vector<ArenaBuffInfo> buffs;
    // The teams that it may attack.
    std::vector<std::string> opponents;
    RECORD(Team, id, isRival, score, wins, losses, draws, slimeIds, buffs, opponents)
};

// All teams of the current season. A player is ranked from the first battle on, a rival always.
class Teams {
public:
    static void AddTables(Functions& functions);

    explicit Teams(const Context& context) : context_(context) {}

    std::optional<Team> Find(const std::string& id) const;
    // A new team for a player who has none yet.
    Team OfPlayer(const std::string& playerId) const { return Find(playerId).value_or(Team{playerId}); }
    void Save(const Team& team);

    // The best first; all of them with a negative count.
    std::vector<Team> Ranking(int count) const;
    // Rivals, or players who have set a party, by how near their score is to the team's.
    std::vector<Team> Near(const Team& team, bool rivals, int count) const;
    // Puts the players back to the start and brings the rivals in afresh.
    void Reset();

    // As it would fight now: without slimes that have changed hands or whose rental has run out.
    ArenaPartyInfo Party(const Team& team) const;
    ArenaInfo Standing(const Team& team) const;

private:
    int RankOf(const Team& team) const;

    Context context_;
};

}  // namespace local
