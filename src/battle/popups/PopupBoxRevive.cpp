/*
 * Offers a revive at a price read from the shop table. The price is written once at the start,
 * while the balance is rewritten on each frame. Pressing revive compares the two, then either
 * shows a toast or sends a request whose answer goes to InfiniteModeManager and not to this popup.
 * The buy button opens the shop in the top layer without closing this popup.
 */
#include "battle/popups/PopupBoxRevive.h"

#include "backend/PlayFabManager.h"
#include "battle/run/InfiniteModeManager.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/popup/params/PopupBoxShopParam.h"
#include "core/strings/JsonManager.h"
#include "platform/base/Lists.h"
#include "strings/Battle.h"

namespace {

int Sapphires() {
    return UserManager::Ins().GetVirualCurrencyByType(ECurrency::SA);
}

ui::Node BeatingHeart() {
    const ui::Node rays = ui::Icon("Effect/Sprite/Rays", 270).Color(Palette::Gold).At(Anchor::Center);
    const ui::Node heart = ui::Icon("UI/Life", 170);
    Motion::Spin(*rays.object, 12);
    Motion::Pulse(*heart.object, 0.1f);
    return ui::Stack({rays, heart}).Size(220);
}

}  // namespace

// A missing row gives an unset value, which a caller can tell from a row whose cost is 0.
std::optional<float> RevivePrice() {
    const ShopInfo* row = FindBy(TitleTable<ShopInfo>(), &ShopInfo::ShopID, kReviveShopId);
    return row ? std::optional(row->Cost) : std::nullopt;
}

void PopupBoxRevive::Build() {
    const ui::Node choices = ui::Row({
        ui::Button(btBuySa, Str::ReviveBuySapphire)
            .Caption(txBuySa)
            .Tone(Tone::Blue)
            .OnClick(this, &PopupBoxRevive::OnClickBuySa),
        ui::Button(btRevive, Str::Revive)
            .Caption(txRevive)
            .Add(ui::Icon("UI/SA", 56))
            .Add(ui::Outlined(txUsingSa))
            .OnClick(this, &PopupBoxRevive::OnClickRevive),
    });
    ui::Dialog(*this, txTitle,
               {
                   BeatingHeart(),
                   ui::Body(txDesc),
                   ui::Inset({ui::Row({ui::Label(txGainSa, Str::ReviveSapphireBalance), ui::Pill("UI/SA", txMySa)})}),
                   choices.Gap(32),
               })
        .OnClose(this, &PopupBoxRevive::CloseSelf);
}

void PopupBoxRevive::OnStart() {
    // The texts keep this price for as long as the popup is open, though the click looks the price
    // up again.
    const float price = RevivePrice().value_or(0);
    txTitle->SetText(Str::Revive);
    txDesc->SetText(Tr(Str::ReviveOffer, price));
    txUsingSa->SetText(Format("-{0}", price));
}

// The balance can change in the shop that this popup opens.
void PopupBoxRevive::OnFrame() {
    txMySa->SetText(FormatNumber(Sapphires()));
}

void PopupBoxRevive::OnClickRevive() {
    InfiniteModeManager* controller = InfiniteModeManager::Find();
    // Without a manager nobody could receive the answer, so the click ends before anything is
    // requested.
    if (!controller) return;
    // A kicked player only has the popup closed, with no price check and no request.
    if (UserManager::Ins().isUserKick) return CloseSelf();
    // A balance equal to the price suffices: at a price of 50, 50 sapphires send the request and
    // 49 bring the toast.
    if (RevivePrice().value_or(0) > float(Sapphires())) {
        Dialogs::Toast(Str::ReviveNeedsSapphire);
    } else {
        // Nothing here lowers the balance or closes the popup; this call only hands the answer to
        // the bound handler.
        PlayFabManager::Ins().ResurrectReq(Bind(controller, &InfiniteModeManager::OnResurrect), Host(),
                                           Dialogs::Loading());
    }
}

void PopupBoxRevive::OnClickBuySa() {
    // The tab is set before Show, so that the shop finds it when it opens.
    const auto shop = MakeParam<PopupBoxShopParam>(PopupCanvasType::Popup_Top, true);
    shop->BaseshopTab = PShopTab::Sapphire;
    shop->StopOtherTab = true;
    PopupBox::Ins().Show(PopupBoxType::PopupBoxShop, shop);
}
