/*
 * Lists the player's mail and reacts to the answers that follow a claim. OnStart marks the mail as
 * seen, subscribes to the backend and draws the list from the inventory already held; each
 * inventory answer draws it anew.
 */
#include "lobby/mail/PopupBoxMail.h"

#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "records/Mail.h"
#include "strings/Shop.h"
#include "strings/Wallet.h"

MailListScrollView::MailListScrollView() : ListView({.cellSize = {kAuto, 150}, .emptyText = Str::MailboxEmpty}) {}

void PopupBoxMail::Build() {
    ui::Dialog(*this, Str::MailboxTitle,
               {ui::Inset({ui::View<MailListScrollView>().Bind(mailListScrollView).Fill()}).Fill()})
        .Large()
        .OnClose(this, &PopupBoxMail::OnClickClose);
}

void PopupBoxMail::OnStart() {
    UserManager& user = UserManager::Ins();
    // LobbyManager::OnInventory refreshes the mail dot only while this flag is set.
    user.mailCheck = false;
    user.SetNoticeDot(NoticeDot::Notice_Mail, false);
    PlayFabManager::Ins().OnGetInventoryInfo.Subscribe(this, &PopupBoxMail::OnInventoryAnswer);
    PlayFabManager::Ins().OnMailReceiveAck.Subscribe(this, &PopupBoxMail::OnClaimAnswer);
    _OnMailListCheck();
}

void PopupBoxMail::_OnMailListCheck() {
    containList.clear();
    for (const ItemInstance& item : UserManager::Ins().inventoryItems) {
        if (item.ItemClass != EnumName(EItemClass::shop)) continue;
        // An item with 3 remaining uses gives three rows; one without a count gives none.
        for (int use = 0; use < item.RemainingUses.value_or(0); ++use) containList.push_back(item);
    }
    mailListScrollView->SetItems(containList);
}

// The wallet-change message is for the claim that has just been made, so it shows once.
void PopupBoxMail::OnInventoryAnswer(bool success) {
    UserManager& user = UserManager::Ins();
    _OnMailListCheck();
    user.LoadingSetActive(false);
    // All three must hold: the read succeeded, a wallet change was pending, and the wallet is now
    // unlinked.
    if (success && IsWalletChangeMail(user.disconnectWallet) && !user.IsWalletLinked()) {
        user.disconnectWallet.clear();
        Dialogs::Notice(Str::WalletUnlinked);
    }
}

void PopupBoxMail::OnClaimAnswer(bool /*success*/) {
    UserManager& user = UserManager::Ins();
    user.LoadingSetActive(false);
    if (user.getWorldNFTCheck) Dialogs::Notice(Str::DividendClaimed);
    user.NoticeDotMailListCheck();
    // Cleared so that the answer to a later ordinary claim does not repeat the dividend message.
    user.getWorldNFTCheck = false;
}
