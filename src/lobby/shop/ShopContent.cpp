/*
 * Draws one shop row as a tile and opens the purchase popup for it. Build makes the tile once,
 * with the sold-out and ticket-lock covers hidden; InitData then fills it and can be called again
 * with another row as the shop switches tabs. ShopRules decides from the row, the tickets and the
 * player's buy list what is shown and what can be bought.
 */
#include "lobby/shop/ShopContent.h"

#include "backend/TitleData.h"
#include "core/player/UserManager.h"
#include "core/popup/PopupBox.h"
#include "core/strings/JsonManager.h"
#include "lobby/shop/PopupBox_ItemInformation.h"
#include "platform/base/Format.h"
#include "platform/ui/Kit.h"
#include "records/ShopRules.h"
#include "strings/Shop.h"

// A sapphire price loses any fraction, while a money price keeps up to two decimals: 4.5 becomes
// "$ 4.5" and 5 becomes "$ 5".
std::string PriceText(const ShopInfo& row) {
    if (row.MoneyType == EMoneyType::SA) return FormatNumber(int64_t(row.Cost));
    return Format("$ {0:0.##}", row.Cost);
}

void ShopContent::Build() {
    const ui::Node picture = ui::Stack({
                                           ui::Image(imgShopBackGround).Stretch().Overlay(),
                                           ui::Image(imgShopIcon).Size(190, 190),
                                       })
                                 .Size(300, 250);
    const ui::Node price =
        ui::Row({ui::Image(imgBtCostIcon, "UI/SA").Size(44, 44), ui::Outlined(txCost).FontSize(34)}).Gap(8);
    // This cover and the next lie over the whole tile and take its taps. InitData switches each on
    // its own.
    const ui::Node soldOut =
        ui::Stack({ui::DarkPanel({ui::Outlined(Str::ShopSoldOut).FontSize(40)}).Padding(28, 10).Rotate(-12)})
            .Overlay()
            .BlockInput();
    const ui::Node locked =
        ui::Stack({ui::Veil(), ui::Column({ui::Icon("UI/Icon/Lock", 90),
                                           ui::Outlined(Str::ShopNeedsNoTickets).FontSize(32).Wrap().Width(280)})
                                   .Gap(10)
                                   .At(Anchor::Top, {0, 36})})
            .Overlay()
            .BlockInput();
    ui::Content(*this, ui::Tile({
                                    picture,
                                    ui::Label(txName).FontSize(34).MaxWidth(300).Height(56),
                                    ui::Label(txBuyCount).Muted().Height(34),
                                    ui::Button(btBuy).Width(280).Add(price).OnClick(this, &ShopContent::OnClickBuy),
                                    soldOut.Bind(imgSoldOut).Hidden(),
                                    locked.Bind(imgRestrictions).Hidden(),
                                })
                           .Gap(4)
                           .Padding(16)
                           .Size(340, 520));
}

// Returns false when the row is not to be shown; the caller then hides the tile, whose texts and
// pictures have not been refilled.
bool ShopContent::InitData(const ShopInfo& row) {
    // Stored first, because the buy checks below and a later tap read the member and not the
    // parameter.
    shopInfo = row;
    // Scripts find a row by its product.
    Host().name = row.ProductID;
    const UserManager& user = UserManager::Ins();
    const bool lockedByTickets = ShopRules::IsLockedByTickets(row, user.TicketCount());
    imgRestrictions->SetActive(lockedByTickets);
    if (ShopRules::AwaitsEarlierRow(row, user.shopBuyList)) return false;
    if (ShopRules::IsReplaced(row, user.shopBuyList, TitleTable<ShopInfo>())) return false;

    txName->SetText(row.Title);
    if (const Sprite icon = Sprite::Find(row.ImageName)) imgShopIcon->SetSprite(icon);
    if (const Sprite background = Sprite::Find(row.BackGround)) imgShopBackGround->SetSprite(background);

    const bool canBuy = OnBuyCountCheck();
    // Buying needs both a purchase left and no ticket lock, while the sold-out cover looks at the
    // first alone.
    btBuy->SetInteractable(canBuy && !lockedByTickets);
    imgSoldOut->SetActive(!canBuy);
    imgBtCostIcon->Host().SetActive(row.MoneyType == EMoneyType::SA);
    txCost->SetText(PriceText(row));

    // Only a limit that never resets is counted down on the row.
    const int remaining = GetPossibleBuyCount();
    // With 3 left and no reset the row shows the count; with a reset, or with none left, the line
    // is blank.
    txBuyCount->SetText(remaining > 0 && row.Reset == EShopReset::None ? Tr(Str::ShopPurchasesLeft, remaining) : "");
    return true;
}

bool ShopContent::OnBuyCountCheck() const {
    return ShopRules::CanBuy(shopInfo, UserManager::Ins().shopBuyList);
}

int ShopContent::GetPossibleBuyCount() const {
    return ShopRules::Remaining(shopInfo, UserManager::Ins().shopBuyList);
}

void ShopContent::OnClickBuy() {
    auto param = MakeParam<PopupBox_ItemInformationParam>(PopupCanvasType::Popup_Top, true);
    // The popup gets its own copy of the row, so refilling this tile does not change what is being
    // bought.
    param->shopinfo = shopInfo;
    PopupBox::Ins().Show(PopupBoxType::PopupBox_ItemInformation, param);
}
