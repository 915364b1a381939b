/*
 * Keeps the arena's teams in one table, with the whole team in the `team` column and copies of
 * what the queries filter and sort by beside it. `Save` derives these copies on each write, so a
 * team written past it could be missing from the ranking or the choice of opponents. `Party`
 * builds what fights from the rival tables or the player's slimes, then adds score, tier and rank.
 */
#include "local/backend/functions/arena/Teams.h"

#include "local/backend/Functions.h"
#include "local/backend/functions/arena/Rivals.h"
#include "local/backend/functions/arena/SlimeStore.h"
#include "platform/base/Lists.h"

namespace local {
namespace {

bool IsRanked(const Team& team) {
    return team.isRival || team.wins > 0 || team.losses > 0 || team.draws > 0;
}

ArenaPartyInfo PlayerParty(const Context& context, const Team& team) {
    const Player player(context, team.id);
    ArenaPartyInfo party{.PlayFabId = team.id,
                         .NickName = player.UserInfo().nickName,
                         .StakingInfo = player.Data<PStakingData>("StakingData"),
                         .ArenaBuffInfos = team.buffs};
    const SlimeStore store(context, team.id);
    const std::vector<ArenaSlimeInfo> slimes = store.All();
    // The stored ids may outlive the slimes, so those missing from the store or expired are
    // dropped here while the saved team keeps them. The party follows the order of `slimeIds`.
    for (const int id : team.slimeIds) {
        const ArenaSlimeInfo* slime = FindBy(slimes, &ArenaSlimeInfo::Id, id);
        if (slime && !store.HasExpired(*slime)) party.ArenaSlimeInfos.push_back(*slime);
    }
    return party;
}

}  // namespace

void Teams::AddTables(Functions& functions) {
    // The columns beside `team` repeat what the queries need of it. A rival has no player.
    functions.AddTables(R"(
        CREATE TABLE IF NOT EXISTS arena_teams (
            id TEXT PRIMARY KEY,
            player TEXT UNIQUE REFERENCES accounts ON DELETE CASCADE,
            score INTEGER NOT NULL,
            is_ranked INTEGER NOT NULL,
            has_party INTEGER NOT NULL,
            team TEXT NOT NULL);
        CREATE INDEX IF NOT EXISTS arena_ranking ON arena_teams (is_ranked, score DESC, id))");
}

std::optional<Team> Teams::Find(const std::string& id) const {
    return context_.db.First<Team>("SELECT team FROM arena_teams WHERE id = ?", id);
}

void Teams::Save(const Team& team) {
    // The values must stay in the order of the table's columns. A rival's `player` is null, which
    // passes the reference to `accounts` and may repeat despite UNIQUE.
    context_.db.Execute("INSERT OR REPLACE INTO arena_teams VALUES (?, ?, ?, ?, ?, ?)", team.id,
                        team.isRival ? std::nullopt : std::optional(team.id), team.score, IsRanked(team),
                        team.isRival || !team.slimeIds.empty(), team);
}

std::vector<Team> Teams::Ranking(int count) const {
    return context_.db.All<Team>("SELECT team FROM arena_teams WHERE is_ranked = 1 ORDER BY score DESC, id LIMIT ?",
                                 count);
}

std::vector<Team> Teams::Near(const Team& team, bool rivals, int count) const {
    return context_.db.All<Team>(R"(SELECT team FROM arena_teams WHERE has_party AND id <> ? AND (player IS NULL) = ?
                                    ORDER BY abs(score - ?), id LIMIT ?)",
                                 team.id, rivals, team.score, count);
}

void Teams::Reset() {
    context_.db.Execute("DELETE FROM arena_teams WHERE player IS NULL");
    // Only players are left by now. Saving just these three fields returns score and battles to
    // their defaults and empties `opponents`, so players are unranked until their next battle.
    for (const Team& team : context_.db.All<Team>("SELECT team FROM arena_teams")) {
        Save({.id = team.id, .slimeIds = team.slimeIds, .buffs = team.buffs});
    }
    for (const ArenaRival& rival : context_.tables.Rows<ArenaRival>()) {
        Save({.id = rival.Name, .isRival = true, .score = rival.Score});
    }
}

ArenaPartyInfo Teams::Party(const Team& team) const {
    ArenaPartyInfo party = team.isRival ? RivalParty(context_.tables, team.id) : PlayerParty(context_, team);
    party.Score = team.score;
    party.Tier = int(TierOf(context_.tables.Rows<ArenaTier>(), team.score).Tier);
    party.Rank = RankOf(team);
    return party;
}

ArenaInfo Teams::Standing(const Team& team) const {
    return {team.id, Player(context_, team.id).UserInfo().nickName, team.score, team.wins, team.losses, team.draws};
}

int Teams::RankOf(const Team& team) const {
    if (!IsRanked(team)) return 0;
    // Uses the same order as `Ranking`, so equal scores still get different ranks: 1200, 1100 and
    // 1100 give 1, 2 and 3. The score passed in is compared with saved rows, so save a changed
    // team first, or its own old row may count against it.
    return *context_.db.First<int>(
        "SELECT count(*) + 1 FROM arena_teams WHERE is_ranked = 1 AND (score > ?1 OR (score = ?1 AND id < ?2))",
        team.score, team.id);
}

}  // namespace local
