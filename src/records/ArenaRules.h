#pragma once

#include <vector>

#include "records/Arena.h"

// The arena's rules that the backend applies and the screens explain.

inline constexpr int kMaxRentedSlimes = 5;
inline constexpr int kOfferedOpponents = 3;
// In sapphires.
inline constexpr int kOpponentRefreshFee = 3;

// The battle's clock in seconds where the title data gives none, and the top speed of the speed button. At speed s a
// second of the clock passes in 1 / (s * s) real seconds.
inline constexpr int kDefaultArenaEndTime = 180;
inline constexpr float kTopArenaSpeed = 1.5f;

// Buff slots come in lines. The last slot of a line serves every colour, and opens by itself with the one before it.
inline constexpr int kBuffSlotsPerLine = 4;
inline constexpr int kBuffSlots = 3 * kBuffSlotsPerLine;

inline bool IsBonusSlot(int slot) {
    return slot % kBuffSlotsPerLine == 0;
}

inline DateTime RentalEnd(const ArenaSlimeInfo& slime) {
    return slime.RentalDate.AddDays(ArenaSlimeInfo::kRentalDays);
}

// A video pays for a refresh only after this moment.
inline DateTime VideoRefreshWaitEnd(const PUserInfo& user) {
    return user.arenaPlayAdsTime.AddMinutes(10);
}

struct ArenaTier {
    ERankType Tier = ERankType::None;
    int MinScore = 0;
    // In Darazadezu.
    int WinReward = 0;
    RECORD(ArenaTier, Tier, MinScore, WinReward)
};

// The table runs from the top tier down. A score below all of them has no tier.
ArenaTier TierOf(const std::vector<ArenaTier>& tiers, int score);

// How often a buff is drawn with one value.
struct ArenaBuffOdds {
    int BuffValue = 0;
    int Weight = 0;
    RECORD(ArenaBuffOdds, BuffValue, Weight)
};

// The fee rows that apply to a player's buffs, or null.
const ArenaBuffOpen* FindOpenFee(const std::vector<ArenaBuffOpen>& fees, const std::vector<ArenaBuffInfo>& buffs);
const ArenaBuffLock* FindRestoreFee(const std::vector<ArenaBuffLock>& fees, const std::vector<ArenaBuffInfo>& buffs);
