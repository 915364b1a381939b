/*
 * Checks how the shop rules turn a row's limit, order and tickets into what is for sale, using
 * rows built by hand and a purchase list from one helper.
 */
#include <gtest/gtest.h>

#include "records/ShopRules.h"

namespace {

// One entry stands for one purchase, so the length of the list is the count that the rules weigh
// against BuyCount.
PShopBuyList Purchases(int shopId, int count) {
    PShopBuyList purchases;
    for (int i = 0; i < count; ++i) purchases.shopBuyDatas.push_back({.ShopUID = uint16_t(shopId)});
    return purchases;
}

TEST(ShopRules, ALimitOfZeroOrLessStillSellsOnce) {
    struct Case {
        int limit, bought;
        bool canBuy;
        int remaining;
    };
    // Remaining is the limit less the purchases, as 3 - 2 = 1 or -3 - 1 = -4, but a limit of -1
    // stays -1 even after nine. A result of -1 therefore does not tell an endless row from a spent
    // one: limit 0 with one purchase gives it too, and only CanBuy separates them.
    const Case cases[] = {{-1, 0, true, -1},  {-1, 9, true, -1}, {0, 0, true, 0},  {0, 1, false, -1},
                          {-3, 1, false, -4}, {3, 2, true, 1},   {3, 3, false, 0}, {1, 0, true, 1}};
    for (const Case& c : cases) {
        const ShopInfo row{.ShopID = 5, .BuyCount = c.limit};
        const PShopBuyList purchases = Purchases(5, c.bought);
        EXPECT_EQ(ShopRules::CanBuy(row, purchases), c.canBuy) << c.limit << " " << c.bought;
        EXPECT_EQ(ShopRules::Remaining(row, purchases), c.remaining) << c.limit << " " << c.bought;
    }
}

TEST(ShopRules, ARowFollowsItsPrerequisiteAndReplacesIt) {
    // BuyOrder 1 names the ShopID of the first row, whose single sale both opens the second row
    // and hides the first.
    const ShopInfo first{.ShopID = 1, .BuyCount = 1}, next{.ShopID = 2, .BuyOrder = 1, .BuyCount = 3};
    const std::vector<ShopInfo> table{first, next};
    EXPECT_TRUE(ShopRules::AwaitsEarlierRow(next, {}));
    EXPECT_FALSE(ShopRules::IsReplaced(first, {}, table));
    const PShopBuyList bought = Purchases(1, 1);
    EXPECT_FALSE(ShopRules::AwaitsEarlierRow(next, bought));
    EXPECT_TRUE(ShopRules::IsReplaced(first, bought, table));
    // A sold-out row that nothing follows stays, shown sold out.
    EXPECT_FALSE(ShopRules::IsReplaced(next, Purchases(2, 3), table));
}

TEST(ShopRules, TheRefillIsSoldOnlyWithoutTickets) {
    const ShopInfo refill{.BuyOrder = -2};
    EXPECT_TRUE(ShopRules::IsLockedByTickets(refill, 3));
    EXPECT_FALSE(ShopRules::IsLockedByTickets(refill, 0));
    EXPECT_FALSE(ShopRules::IsLockedByTickets(ShopInfo{}, 3));
}

}  // namespace
