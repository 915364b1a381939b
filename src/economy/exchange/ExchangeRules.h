#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/DateTime.h"
#include "records/Nft.h"
#include "records/Tokens.h"

// The rules of the token exchange that hold before anything is sent. The backend checks them all again.
namespace ExchangeRules {

// The minutes and seconds that the closed-window notice shows.
std::pair<int, int> TimeUntilOpen(DateTime utc);

// The allowance row for the best grade among the wallet's serials that the metadata knows, and whether any is known.
struct Allowance {
    ExchangeTokenCount row;
    bool holdsNft = false;
};
Allowance AllowanceFor(const std::vector<int>& serials, const std::vector<NFTMetaData>& metadata,
                       const std::vector<ExchangeTokenCount>& table);

// What limits one direction of the quantity popup. Token amounts are whole, since only whole tokens change hands.
struct Limits {
    ETokenExchangeType type = ETokenExchangeType::None;
    // Darazadezu for one token: its price when buying, its yield when selling.
    int64_t cost = 0;
    int64_t darazadezu = 0;
    int64_t slimeStones = 0;
    int64_t tokens = 0;
    // Tokens that Darazadezu may still yield today by the player's allowance.
    int64_t allowanceLeft = 0;
    // What the day's shared cap leaves: tokens bought with Darazadezu, or slime stones turned into tokens.
    int64_t capLeft = 0;

    // Whether `count` tokens can be exchanged now, as the cannot-exchange marker tells it.
    bool Allows(int64_t count) const;
    // Whether the plus button may step up to `count`.
    bool CanStepTo(int64_t count) const;
    // The most that Max and a typed count give; 0 when nothing can be exchanged.
    int64_t Max() const;
    // A typed count brought within the limits, and never below 1.
    int64_t Clamp(int64_t typed) const;
    // The Darazadezu paid or received for `count` tokens; 0 for the slime-stone directions.
    int64_t Darazadezu(int64_t count) const;
};

// Reads a typed count; text that is no number gives 1, a number too long for the counter its most.
int64_t ParseCount(const std::string& text);

}  // namespace ExchangeRules
