/*
 * Checks the gold prices of kick start offers and rerolls against a small table of grades.
 */
#include <gmock/gmock.h>

#include "battle/kickstart/KickStartRules.h"

namespace {

const std::vector<KickStartSlimeProbability> kGrades{{1, 100, 25}, {2, 200, 35}, {5, 3800, 3}};

TEST(KickStartRules, OffersArePricedByGrade) {
    EXPECT_EQ(OfferPrice(kGrades, 2), 200);
    EXPECT_EQ(OfferPrice(kGrades, 5), 3800);
    // Grade 4 has no row, so its price is 0.
    EXPECT_EQ(OfferPrice(kGrades, 4), 0);
}

TEST(KickStartRules, ARerollNeedsTheCheapestSlimeAndItsOwnPrice) {
    // The reroll's own 50 is below the cheapest slime's 100, so 100 is needed.
    EXPECT_EQ(RerollGoldNeeded({.Reroll = 50}, kGrades), 100);
    EXPECT_EQ(RerollGoldNeeded({.Reroll = 500}, kGrades), 500) << "gold never goes below zero";
    EXPECT_EQ(RerollGoldNeeded({.Reroll = 50}, {}), 50);
}

}  // namespace
