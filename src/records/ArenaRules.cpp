/*
 * Picks the table row that applies to a score or to a player's buffs: a tier by the first
 * threshold reached, a fee by an exact count.
 */
#include "records/ArenaRules.h"

#include "platform/base/Lists.h"

ArenaTier TierOf(const std::vector<ArenaTier>& tiers, int score) {
    // The first match wins: with minimums 200 and 100, a score of 150 skips the first row and
    // takes the second.
    const ArenaTier* tier = FindIf(tiers, [&](const ArenaTier& row) { return score >= row.MinScore; });
    return tier ? *tier : ArenaTier();
}

const ArenaBuffOpen* FindOpenFee(const std::vector<ArenaBuffOpen>& fees, const std::vector<ArenaBuffInfo>& buffs) {
    const auto bonuses = std::ranges::count(buffs, EBuffColor::Bonus, &ArenaBuffInfo::Color);
    // Bonus buffs do not count as opened: five buffs with one Bonus look up `OpenCount` 4.
    return FindBy(fees, &ArenaBuffOpen::OpenCount, Count(buffs) - bonuses);
}

const ArenaBuffLock* FindRestoreFee(const std::vector<ArenaBuffLock>& fees, const std::vector<ArenaBuffInfo>& buffs) {
    return FindBy(fees, &ArenaBuffLock::LockCount, std::ranges::count(buffs, true, &ArenaBuffInfo::Lock));
}
