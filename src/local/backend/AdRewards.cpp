#include "local/backend/AdRewards.h"

#include "local/backend/Functions.h"
#include "platform/system/Settings.h"

namespace local {

void AdRewards::AddTables(Functions& functions) {
    functions.AddTables(R"(
        CREATE TABLE IF NOT EXISTS ad_rewards (
            id INTEGER PRIMARY KEY,
            player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
            placement TEXT NOT NULL,
            rewarded_at INTEGER NOT NULL);
        CREATE INDEX IF NOT EXISTS ad_rewards_by_player ON ad_rewards (player))");
}

void AdRewards::Add(const std::string& playerId, const std::string& placement) {
    context_.db.Execute("INSERT INTO ad_rewards (player, placement, rewarded_at) VALUES (?, ?, ?)", playerId, placement,
                        context_.now);
}

void AdRewards::Take(const std::string& playerId) {
    // Deletes at most one row, the player's oldest for the configured placement: with three
    // rewards waiting, a call leaves two. Rows for other placements are not touched.
    const int taken = context_.db.Execute(R"(DELETE FROM ad_rewards WHERE id = (
                                                 SELECT id FROM ad_rewards WHERE player = ? AND placement = ?
                                                 ORDER BY id LIMIT 1))",
                                          playerId, Settings::Get("AOS_REWARD_VIDEO_PLACEMENT_ID"));
    // The count is 1 or 0, and 0 means that no matching reward was waiting.
    Require(taken == 1, kNoVideoWatched);
}

}  // namespace local
