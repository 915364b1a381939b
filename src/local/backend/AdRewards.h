#pragma once

#include <string>

#include "local/backend/Context.h"
#include "local/backend/ServerCode.h"
#include "strings/Ads.h"

namespace local {

inline const ServerCode kNoVideoWatched{40, Str::AdVideoNotRewarded};

// The ad network's record of the videos that it rewarded, which its servers tell the backend of as each one ends.
// Only the ad stand-in adds to it. A reward pays for one grant.
class AdRewards {
public:
    static void AddTables(Functions& functions);

    explicit AdRewards(const Context& context) : context_(context) {}

    void Add(const std::string& playerId, const std::string& placement);
    // Uses up one of the player's rewards for the game's reward video, or refuses.
    void Take(const std::string& playerId);

private:
    const Context& context_;
};

}  // namespace local
