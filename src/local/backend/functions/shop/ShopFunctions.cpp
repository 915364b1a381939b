#include <cmath>

#include "local/backend/Call.h"
#include "local/backend/StoreRecord.h"
#include "local/backend/functions/Features.h"
#include "platform/base/Lists.h"
#include "platform/base/Math.h"
#include "records/ShopRules.h"
#include "strings/Shop.h"

namespace local {
namespace {

const ServerCode kNotForSale{600, Str::ShopUnknownRow};
const ServerCode kRowLocked{601, Str::ShopRowLocked};
const ServerCode kNoPayment{602, Str::ShopNoPayment};
const ServerCode kPaymentUsed{603, Str::ShopPaymentUsed};

constexpr std::string_view kPurchasesKey = "ShopBuyList";

// A purchase is dated in UTC days since 1970, so every reset falls on the start of a day.
int DayNumber(DateTime time) {
    return (time - DateTime(1970, 1, 1)).Days();
}

bool HasLapsed(const PShopBuyData& purchase, DateTime now) {
    const int age = DayNumber(now) - purchase.BuyDateTime;
    switch (purchase.shopResetType) {
        case EShopReset::Day1: return age >= 1;
        case EShopReset::Day7: return age >= 7;
        case EShopReset::Day30: return age >= 30;
        default: return false;
    }
}

void ForgetLapsedPurchases(Call& call, const DayStarted& /*event*/) {
    auto purchases = call.player.Data<PShopBuyList>(kPurchasesKey);
    const auto lapsed = [&](const PShopBuyData& purchase) { return HasLapsed(purchase, call.now); };
    if (std::erase_if(purchases.shopBuyDatas, lapsed) > 0) call.player.SetData(kPurchasesKey, purchases);
}

// A row on no tab only gives a mail its name; the revive is the one such row that is sold.
const ShopInfo& RequestedRow(Call& call, EMoneyType paidWith) {
    const ShopInfo& row =
        Found(FindBy(call.tables.Rows<ShopInfo>(), &ShopInfo::ShopID, call.Param<int>("ShopUID")), kNotForSale);
    const bool isOffered = EnumFromInt<PShopTab>(int(row.ShopTab)) || row.ShopID == kReviveShopId;
    Require(isOffered && row.MoneyType == paidWith, kNotForSale);
    return row;
}

void Sell(Call& call, const ShopInfo& row) {
    auto purchases = call.player.Data<PShopBuyList>(kPurchasesKey);
    Require(!ShopRules::IsLockedByTickets(row, call.player.Uses(TicketItemId())), kRowLocked);
    Require(!ShopRules::AwaitsEarlierRow(row, purchases), kRowLocked);
    Require(ShopRules::CanBuy(row, purchases), kLimitReached);

    if (row.MoneyType == EMoneyType::SA) call.player.Spend(ECurrency::SA, SaturateToInt(std::ceil(row.Cost)));
    call.Emit(ShopRowSold{row.ShopID});
    if (row.Mailbox != 0) {
        call.player.Grant(row.ProductID);
    } else {
        call.player.GrantContents(CatalogRow(call.tables, row.ProductID).Container);
    }

    // One record of an unlimited row is enough to unlock its follow-up, and keeps the list from growing for ever.
    if (row.BuyCount != ShopRules::kUnlimited || ShopRules::Bought(purchases, row.ShopID) == 0) {
        purchases.shopBuyDatas.push_back({uint16_t(row.ShopID), DayNumber(call.now), row.Reset});
        call.player.SetData(kPurchasesKey, purchases);
    }
    call.Answer(std::string(kPurchasesKey), purchases);
}

void BuyItemCurrency(Call& call) {
    Sell(call, RequestedRow(call, EMoneyType::SA));
}

// A row priced in money is sold only against the store's receipt of a payment by this player for its product, and
// each receipt only once. A refusal of the row's own rules undoes the redemption with the rest.
void ShopBuySave(Call& call) {
    const ShopInfo& row = RequestedRow(call, EMoneyType::USD);
    const auto receipt = call.Param<std::string>("Receipt", "");
    StoreRecord store(call);
    const std::optional<StoreReceipt> payment = store.Find(receipt);
    Require(payment && payment->playerId == call.player.Id() && payment->productId == row.ProductID, kNoPayment);
    Require(store.Redeem(receipt, call.player.Id()), kPaymentUsed);
    Sell(call, row);
}

}  // namespace

void RegisterShopFunctions(Functions& functions) {
    functions.Add(EServerFunction::BuyItemCurrency, BuyItemCurrency);
    functions.Add(EServerFunction::ShopBuySave, ShopBuySave);
    functions.On<DayStarted>(ForgetLapsedPurchases);
}

}  // namespace local
