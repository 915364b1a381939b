/*
 * Answers the shop's questions from the table row and the purchase list alone, keeping no state.
 * `Bought` counts the matching entries, and the limit, order and replacement checks build on it.
 */
#include "records/ShopRules.h"

#include "platform/base/Lists.h"

namespace ShopRules {
namespace {

constexpr int kOnlyWithoutTickets = -2;

}  // namespace

int Bought(const PShopBuyList& purchases, int shopId) {
    return int(std::ranges::count(purchases.shopBuyDatas, shopId, &PShopBuyData::ShopUID));
}

int Remaining(const ShopInfo& row, const PShopBuyList& purchases) {
    return row.BuyCount == kUnlimited ? kUnlimited : row.BuyCount - Bought(purchases, row.ShopID);
}

bool CanBuy(const ShopInfo& row, const PShopBuyList& purchases) {
    // With a limit of 0 and nothing bought, `Remaining` gives 0 yet this gives true, so decide a
    // sale here.
    return row.BuyCount == kUnlimited || Bought(purchases, row.ShopID) < std::max(row.BuyCount, 1);
}

bool IsLockedByTickets(const ShopInfo& row, int tickets) {
    return row.BuyOrder == kOnlyWithoutTickets && tickets != 0;
}

bool AwaitsEarlierRow(const ShopInfo& row, const PShopBuyList& purchases) {
    return row.BuyOrder >= 1 && Bought(purchases, row.BuyOrder) == 0;
}

bool IsReplaced(const ShopInfo& row, const PShopBuyList& purchases, const std::vector<ShopInfo>& table) {
    // Follows the link backwards: looks for a row whose `BuyOrder` names this one.
    return row.BuyCount >= 1 && !CanBuy(row, purchases) && FindBy(table, &ShopInfo::BuyOrder, row.ShopID);
}

}  // namespace ShopRules
