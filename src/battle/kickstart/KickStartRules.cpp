/*
 * Looks up prices by star grade and derives from them the gold that a reroll requires.
 */
#include "battle/kickstart/KickStartRules.h"

#include "platform/base/Lists.h"

int OfferPrice(std::span<const KickStartSlimeProbability> grades, int grade) {
    const KickStartSlimeProbability* row = FindBy(grades, &KickStartSlimeProbability::Grade, grade);
    return row ? row->Price : 0;
}

int RerollGoldNeeded(const KickStartInfo& info, std::span<const KickStartSlimeProbability> grades) {
    // With a one-star price of 100 and a reroll at 30, 100 is needed.
    return std::max(OfferPrice(grades, 1), info.Reroll);
}
