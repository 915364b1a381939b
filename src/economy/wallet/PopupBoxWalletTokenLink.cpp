#include "economy/wallet/PopupBoxWalletTokenLink.h"

#include "backend/PlayFabManager.h"
#include "economy/wallet/WalletLinkScrollView.h"
#include "strings/Wallet.h"

void PopupBoxWalletTokenLink::Build() {
    ui::Dialog(*this, Str::WalletGuidesTitle,
               {ui::Inset({ui::View<WalletLinkScrollView>().Bind(walletLinkScrollView).Fill()}).Size(1000, 480)})
        .OnClose(this, &PopupBoxWalletTokenLink::OnClickClose);
}

void PopupBoxWalletTokenLink::OnStart() {
    walletLinkScrollView->UpdateList(PlayFabManager::Ins().GetTitleJson<WalletLink>());
}
