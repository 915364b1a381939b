/*
 * Builds and fills the cards of the limited list on top of what NFTCardBase shares. Build lays out
 * lock, price, stock and countdown; InitData sets all but the countdown, which reads the player's
 * time by itself.
 */
#include "economy/market/UINFTSlimeLimited.h"

#include "core/player/UserManager.h"
#include "economy/market/MarketRules.h"
#include "platform/base/Format.h"
#include "strings/Market.h"

void UINFTSlimeLimited::Build() {
    const ui::Node lock = ui::Stack({ui::Veil(), ui::Icon("UI/Icon/Lock", 110)}).Bind(objLock).Overlay();
    const ui::Node price = ui::Row({ui::Icon("UI/Vemo", 44), ui::Label(txCost).FontSize(34)}).Gap(8);
    const ui::Node stock =
        ui::Row({ui::Label(Str::MarketRemain).Muted().FontSize(24), ui::Label(txRemain).FontSize(30)}).Gap(8);
    // The countdown is built with keepsPlayerState false, so that a card never writes the player's
    // sellTimeLeft.
    const ui::Node card = ui::Card(Tone::Gold, {Picture(), lock},
                                   {
                                       ui::Row({price, ui::Spacer(), stock}).FillX(),
                                       ui::View<SaleCountdown>(false, 46, true).Bind(countdown),
                                   });
    card_ = card.Fill().object;
    ui::Content(*this, ui::Tappable({card}).Name("btSlime").Fill().OnClick(this, &NFTCardBase::OnClickSlime));
}

void UINFTSlimeLimited::InitData(const NFTData& item) {
    ShowItem(item);
    txCost->SetText(FormatNumber(GradeCost(item.metaData->properties.grade)));
    // Lock and stock both follow from this one answer, so a card shows either the lock and 0 or no
    // lock and 1.
    const bool onSale = MarketRules::IsOnSale(UserManager::Ins().todayNFTSellLists, item.nftID);
    objLock->SetActive(!onSale);
    txRemain->SetText(onSale ? "1" : "0");
}
