/*
 * Shows one mail row and starts the claim of its item. InitData fills the row from the shop table
 * and the backend catalog, and keeps the item for the claim button. OnReciveMail then takes one of
 * three ways: an ordinary item is requested at once, while a wallet change or a dividend notes its
 * item id in UserManager and opens a dialog first. The answers to a claim are handled by
 * PopupBoxMail.
 */
#include "lobby/mail/MailContentObject.h"

#include "backend/PlayFabManager.h"
#include "backend/TitleData.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/popup/params/PopupBoxBuyNFTNemonicParam.h"
#include "core/popup/params/PopupBoxDisconnectionParam.h"
#include "core/strings/JsonManager.h"
#include "lobby/mail/UIItemObject.h"
#include "platform/base/Format.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/ui/Kit.h"
#include "records/Mail.h"
#include "strings/Shop.h"
#include "strings/Wallet.h"

namespace {

// Chooses the words before the item's name; a title that is neither a wallet change nor a dividend
// counts as a purchase.
StringId PrefixOf(StringId title) {
    if (title == Str::WalletChangeTicketName) return Str::MailWalletChangePrefix;
    if (title == Str::DividendItemName) return Str::MailDividendPrefix;
    return Str::MailPurchasePrefix;
}

}  // namespace

void MailContentObject::Build() {
    const ui::Node texts = ui::Column({
                                          ui::Label(txTitle).FontSize(32).Left().FillX(),
                                          ui::Label(txDatePeriod).Muted().FontSize(24).Left().FillX(),
                                          ui::Label(txDateRecive).Muted().FontSize(24).Left().FillX(),
                                      })
                               .Gap(0)
                               .Grow();
    // The height of 150 matches the cell height that MailListScrollView sets, so the two change
    // together.
    ui::Content(*this, ui::Tile({ui::Row({
                                             ui::Icon("UI/Icon/Mail", 96).Bind(imgMailIcon),
                                             texts,
                                             ui::Row({}).Bind(transItemListContent).Gap(8),
                                             ui::Button(btReceive, Str::MailboxClaim)
                                                 .Small()
                                                 .Width(200)
                                                 .OnClick(this, &MailContentObject::OnReciveMail),
                                         })
                                     .Gap(22)
                                     .Fill()})
                           .Padding(20, 10)
                           .FillX()
                           .Height(150));
}

void MailContentObject::InitData(const ItemInstance& item) {
    // Kept as a copy, since the claim happens long after this call.
    containerInfo = item;
    // Scripts find a row by its item.
    Host().name = item.ItemId;
    // A cell comes back from another item, so whatever this item does not fill is emptied first.
    for (GameObject* child : transItemListContent->Children()) child->Destroy();
    // This must come before the early returns below, or a reused cell would show the texts of its
    // former item.
    for (Label* text : {&*txTitle, &*txDatePeriod, &*txDateRecive}) text->SetText("");
    imgMailIcon->SetSprite("UI/Icon/Mail");

    const ShopInfo* row = FindBy(TitleTable<ShopInfo>(), &ShopInfo::ProductID, item.ItemId);
    // An item without a shop row keeps the plain mail icon and empty texts, yet can still be
    // claimed.
    if (!row) return;
    // A picture that cannot be found leaves the mail icon in place.
    if (const Sprite icon = Sprite::Find(row->ImageName)) imgMailIcon->SetSprite(icon);
    const CatalogItem* catalog = PlayFabManager::Ins().GetCatalogItemByItemID(item.ItemId);
    if (!catalog) {
        Log::Error("catalogInfo Null.!");
        return;
    }
    txTitle->SetText(Format("{0} [{1}]", Tr(PrefixOf(row->Title)), Tr(row->Title)));
    txDatePeriod->SetText(Format("{0}: {1}", Tr(Str::MailKeptForLabel), Tr(Str::MailNoExpiry)));
    // An item without a purchase date falls back to the first day of year 1 and reads "1-1 1", as
    // month, day and year.
    const DateTime received = item.PurchaseDate.value_or(DateTime(1, 1, 1));
    txDateRecive->SetText(
        Format("{0}: {1}-{2} {3}", Tr(Str::MailReceivedLabel), received.Month(), received.Day(), received.Year()));

    for (const std::string& id : catalog->Container.ItemContents) {
        // Contents the catalog does not know are left out. The count of 0 keeps the number off the
        // icon.
        if (const CatalogItem* content = PlayFabManager::Ins().GetCatalogItemByItemID(id)) {
            AddContent([content](UIItemObject& icon) { icon.InitData(*content, 0); });
        }
    }
    for (const auto& [code, amount] : catalog->Container.VirtualCurrencyContents) {
        // A currency code without a matching enum value is skipped.
        if (const auto currency = ParseEnum<ECurrency>(code)) {
            AddContent([currency, amount](UIItemObject& icon) { icon.InitData(*currency, amount); });
        }
    }
}

// Creates the icon inside the row first and fills it afterwards, because filling writes to widgets
// that its Build has made.
void MailContentObject::AddContent(const std::function<void(UIItemObject&)>& fill) {
    const ui::Node node = ui::View<UIItemObject>().Into(*transItemListContent);
    fill(node.object->Require<UIItemObject>());
}

void MailContentObject::OnReciveMail() {
    // Nothing can be claimed before InitData has run.
    if (!containerInfo) return;
    UserManager& user = UserManager::Ins();
    const std::string& itemId = containerInfo->ItemId;
    if (IsWalletChangeMail(itemId)) {
        // PopupBoxMail reads this id back after an inventory answer to tell whether to announce
        // the unlinked wallet.
        user.disconnectWallet = itemId;
        return OnClickDisconnectWallet();
    }
    if (IsDividendMail(itemId)) {
        user.getWorldNFT = itemId;
        return OnClickGetdividendNFT();
    }
    PlayFabManager::Ins().MailReceiveReq(itemId, "");
    // PopupBoxMail takes the loading sign down again when the claim or the inventory is answered.
    user.LoadingSetActive(true);
}

// The item is claimed by the lobby once the wallet has been reset.
void MailContentObject::OnClickDisconnectWallet() {
    Dialogs::Question(Str::WalletChangeQuestion, {.layer = PopupCanvasType::Popup_Middle})
        ->subjectYes.Subscribe(this, [] {
            // The link is checked when the player says yes, not when the question opens.
            if (UserManager::Ins().IsWalletLinked()) {
                auto param = MakeParam<PopupBoxDisconnectionParam>(PopupCanvasType::Popup_Top, true);
                PopupBox::Ins().Show(PopupBoxType::PopupBoxDisconnection, param);
            } else {
                Dialogs::Notice(Str::NoWalletLinked);
            }
        });
}

void MailContentObject::OnClickGetdividendNFT() {
    auto param = MakeParam<PopupBoxBuyNFTNemonicParam>(PopupCanvasType::Popup_Middle, true);
    // Tells the popup which task the key is entered for, so it is set before Show.
    param->privateKeyInputType = EPrivateKeyInputType::GetWorldNFT;
    PopupBox::Ins().Show(PopupBoxType::PopupBoxBuyNFTNemonic, param);
}
