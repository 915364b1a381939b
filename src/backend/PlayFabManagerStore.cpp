#include "backend/CloudCall.h"
#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/services/Store.h"
#include "platform/system/Services.h"

namespace {

// The backend's refusals of a store receipt that it will never honour: none for that row, no such payment of this
// player for the row's product, and one honoured before.
constexpr int kRowNotForSale = 600;
constexpr int kReceiptRefused = 602;
constexpr int kReceiptUsed = 603;

}  // namespace

// The store has taken the money by now, and the backend checks its receipt with the store. The purchase events go out
// only once the backend has recorded the purchase. The store keeps the payment until the game confirms it, so one whose
// answer was lost is sent again; a receipt that the backend will never honour is confirmed too, or it would come back
// at every entry. A refusal of the row's own rules leaves it for a later entry.
void PlayFabManager::ShopBuySaveReq(int shopUID, const std::string& receipt) {
    SaveStorePayment(shopUID, receipt, false);
}

// A receipt that the backend has honoured before went out in a request whose answer was lost, since a heard answer
// confirms it at once: the goods are the player's and nobody has counted the purchase, so it is taken as delivered,
// without an error. A payment sent again on entering the lobby shows only a refusal that gives it up; one that waits
// for a later entry is only logged, as the player was told of it at the purchase and would otherwise be at every entry.
void PlayFabManager::SaveStorePayment(int shopUID, const std::string& receipt, bool isRedelivery) {
    if (!receiptsInFlight_.insert(receipt).second) return;
    const auto announce = [this, shopUID, receipt] {
        receiptsInFlight_.erase(receipt);
        Services::Get<Store>().Confirm(receipt);
        OnShopBuySaveAck.Publish(true);
        GetUserInventory();
        if (const ShopInfo* row = FindBy(TitleTable<ShopInfo>(), &ShopInfo::ShopID, shopUID)) {
            UserManager::Ins().AppsFlyerShopBuyEventLog(row->ProductID, true);
        }
    };
    CloudCall(EServerFunction::ShopBuySave, {{"ShopUID", shopUID}, {"Receipt", receipt}})
        .Fails(OnShopBuySaveAck)
        .OnRefusal([this, receipt, announce, isRedelivery](int code) {
            if (code == kReceiptUsed) {
                Log::Info("Store payment {0} was delivered before", receipt);
                return announce();
            }
            const bool isGivenUp = code == kReceiptRefused || code == kRowNotForSale;
            if (isGivenUp) {
                Log::Error("Store payment {0} can never be delivered; it is given up", receipt);
                Services::Get<Store>().Confirm(receipt);
            }
            if (isGivenUp || !isRedelivery) _OnError(code);
            OnShopBuySaveAck.Publish(false);
        })
        .Otherwise([this, receipt] { receiptsInFlight_.erase(receipt); })
        .Send({answer::Store("ShopBuyList", UserManager::Ins().shopBuyList), answer::Then(announce)});
}

// The signed-in player's payments that the store still holds, each for the row that sells its product.
void PlayFabManager::DeliverStorePayments() {
    Store& store = Services::Get<Store>();
    for (const Store::Payment& payment : store.Unconfirmed(UserManager::Ins().userNumber)) {
        const auto sells = [&](const ShopInfo& row) {
            return row.ProductID == payment.productId && row.MoneyType == EMoneyType::USD;
        };
        const auto row = std::ranges::find_if(TitleTable<ShopInfo>(), sells);
        if (row == TitleTable<ShopInfo>().end()) {
            Log::Error("No shop row sells {0}; store payment {1} is given up", payment.productId, payment.receipt);
            store.Confirm(payment.receipt);
        } else {
            SaveStorePayment(row->ShopID, payment.receipt, true);
        }
    }
}
