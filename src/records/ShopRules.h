#pragma once

#include "records/Shop.h"

// The limits and locks of a shop row, which the shop shows and the backend enforces.
namespace ShopRules {

inline constexpr int kUnlimited = -1;

int Bought(const PShopBuyList& purchases, int shopId);
// `kUnlimited`, or the limit minus the purchases. A limit of 0 or less still allows one purchase; see `CanBuy`.
int Remaining(const ShopInfo& row, const PShopBuyList& purchases);
bool CanBuy(const ShopInfo& row, const PShopBuyList& purchases);

// The row is sold only to a player who has no ticket left.
bool IsLockedByTickets(const ShopInfo& row, int tickets);
// The row follows another that has not been bought yet.
bool AwaitsEarlierRow(const ShopInfo& row, const PShopBuyList& purchases);
// The row is sold out and another follows it, which takes its place.
bool IsReplaced(const ShopInfo& row, const PShopBuyList& purchases, const std::vector<ShopInfo>& table);

}  // namespace ShopRules
