/*
 * Shows one shop row with its price and starts its purchase. OnClickBuy blocks further taps, then
 * goes to the backend for sapphires or to the store for money. The popup closes once the request
 * is out, and the shop lifts the block when the backend answers. Where no backend request is made,
 * for want of sapphires or of a receipt, the block is lifted here.
 */
#include "lobby/shop/PopupBox_ItemInformation.h"

#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/strings/JsonManager.h"
#include "lobby/shop/ShopContent.h"
#include "platform/services/Store.h"
#include "platform/system/Services.h"
#include "strings/Common.h"
#include "strings/Shop.h"

void PopupBox_ItemInformation::Build() {
    const ui::Node item = ui::Image(imgItem).Size(260, 260);
    Motion::Bob(*item.object, 8, 2.4f);
    const ui::Node price = ui::Row({ui::Image(imgSA, "UI/SA").Size(48, 48), ui::Outlined(txPrice).FontSize(38)}).Gap(8);
    ui::Dialog(*this, txTitle,
               {
                   ui::Row({ui::Inset({item}).Padding(20), ui::Body(txDesc).Width(560).MinSize(0, 220)}).Gap(30),
                   ui::Button(btBuy).Width(340).Add(price).OnClick(this, &PopupBox_ItemInformation::OnClickBuy),
               })
        .OnClose(this, &PopupBox_ItemInformation::OnClickClose);
}

void PopupBox_ItemInformation::OnStart() {
    shopInfo = param->shopinfo;
    txTitle->SetText(shopInfo.Title);
    txDesc->SetText(shopInfo.Desc);
    // If no sprite has that name, the picture stays as Build left it.
    if (const Sprite sprite = Sprite::Find(shopInfo.ImageName)) imgItem->SetSprite(sprite);
    imgSA->Host().SetActive(shopInfo.MoneyType == EMoneyType::SA);
    txPrice->SetText(shopInfo.MoneyType == EMoneyType::SA ? FormatNumber(shopInfo.Cost, "0.##") : PriceText(shopInfo));
}

void PopupBox_ItemInformation::OnClickBuy() {
    // The button and the shop behind it are blocked before the request, so that a quick second tap
    // does not start another purchase.
    btBuy->SetInteractable(false);
    UserManager::Ins().OnShopDontouchPanel.Publish(true);
    if (shopInfo.MoneyType == EMoneyType::SA) {
        BuyWithSapphires();
    } else {
        BuyInStore();
    }
}

void PopupBox_ItemInformation::BuyWithSapphires() {
    UserManager& user = UserManager::Ins();
    // A balance equal to the cost is enough: 100 sapphires buy a row that costs 100. When they
    // fall short, the popup stays open and the button works again.
    if (double(shopInfo.Cost) > double(user.GetVirualCurrencyByType(ECurrency::SA))) {
        user.OnShopDontouchPanel.Publish(false);
        Dialogs::Toast(Str::NotEnoughSapphire);
        btBuy->SetInteractable(true);
        return;
    }
    PlayFabManager::Ins().BuyItemCurrencyReq(shopInfo.ShopID);
    CloseSelf();
}

// The store answers on a later frame, when this popup may be gone; the shop hears the outcome of the record.
void PopupBox_ItemInformation::BuyInStore() {
    // Copied out so that the callback needs nothing of this object.
    const int shopId = shopInfo.ShopID;
    const Store::Product product{shopInfo.ProductID, Tr(shopInfo.Title), PriceText(shopInfo),
                                 UserManager::Ins().userNumber};
    Services::Get<Store>().Purchase(product, [shopId](const std::optional<std::string>& receipt) {
        if (receipt) {
            PlayFabManager::Ins().ShopBuySaveReq(shopId, *receipt);
        } else {
            // Without a receipt no request goes out, so no answer would come to lift the block.
            UserManager::Ins().OnShopDontouchPanel.Publish(false);
        }
    });
    CloseSelf();
}
