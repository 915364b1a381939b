#include "local/store/StoreSheet.h"

#include "local/StandIn.h"
#include "local/backend/StoreRecord.h"
#include "local/store/LocalStore.h"
#include "strings/Common.h"
#include "strings/Shop.h"

namespace local {

void LocalStore::Purchase(const Product& product, std::function<void(std::optional<std::string>)> done) {
    const auto issue = [backend = backend_, product, done = std::move(done)](bool paid) {
        std::optional<std::string> receipt;
        // A payment that the record cannot keep has failed.
        if (paid && !backend->Administer([&](Context& context) {
                receipt = StoreRecord(context).Issue(product.playerId, product.productId);
            })) {
            receipt.reset();
        }
        if (done) done(receipt);
    };
    ui::Root<StoreSheet>("StoreSheet", product, issue);
}

std::vector<Store::Payment> LocalStore::Unconfirmed(const std::string& playerId) {
    std::vector<Payment> payments;
    backend_->Administer([&](Context& context) {
        for (StorePayment& payment : StoreRecord(context).Unconfirmed(playerId)) {
            payments.push_back({std::move(payment.receipt), std::move(payment.productId)});
        }
    });
    return payments;
}

void LocalStore::Confirm(const std::string& receipt) {
    backend_->Administer([&](Context& context) { StoreRecord(context).Confirm(receipt); });
}

void StoreSheet::Build() {
    const ui::Node coin = ui::Icon("UI/Shop/Goods/Sapphire3", 180);
    Motion::Bob(*coin.object, 10, 2.2f);
    const ui::Node product = ui::Tile({
                                          coin,
                                          ui::Label(txProductName, product_.name).FontSize(40).MaxWidth(640),
                                          ui::Outlined(txProductPrice, product_.price).FontSize(54),
                                      })
                                 .Gap(6)
                                 .Padding(40, 24)
                                 .Width(720);
    const ui::Node buttons = ui::Row({ui::Button(btCancelPay, Str::No).Muted().OnClick(this, [this] { Close(false); }),
                                      ui::Button(btPay, Str::StoreCardPay).OnClick(this, [this] { Close(true); })})
                                 .Gap(36);
    StandInWindow(*this, Str::StoreCardTitle, {product, buttons, StandInNote(Str::StoreCardStandIn)})
        .OnClose(this, [this] { Close(false); });
    Host().Add<StandInBackKey>().onBack.Subscribe(this, [this] { Close(false); });
}

void StoreSheet::Close(bool paid) {
    if (Host().IsDoomed()) return;
    Host().Destroy();
    if (done_) done_(paid);
}

}  // namespace local
