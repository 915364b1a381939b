#include "backend/PlayFabManager.h"
#include "core/identity/GFirebase.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/popup/params/PopupBoxMyroomParam.h"
#include "core/popup/params/PopupBoxShopParam.h"
#include "core/wallet/WalletManager.h"
#include "lobby/hub/LobbyManager.h"
#include "platform/system/Application.h"
#include "strings/Wallet.h"

void LobbyManager::Open(PopupBoxType type, PopupCanvasType layer) {
    PopupBox::Ins().Show(type, MakeParam(layer, true));
}

void LobbyManager::OnClickArena() {
    UserManager& user = UserManager::Ins();
    if (user.IsWalletLinked()) {
        Open(PopupBoxType::PopupBoxArenaLobby);
    } else {
        user.OnClickWalletConnect.Publish(Str::WalletNeededQuestion);
    }
}

// The exchange and the collection load their own data, and close the loading popup.
void LobbyManager::OnClickExchangeToken() {
    UserManager::Ins().LoadingSetActive(true);
    Open(PopupBoxType::PopupBoxExchange);
}

void LobbyManager::OnClickCollection() {
    UserManager::Ins().LoadingSetActive(true);
    Open(PopupBoxType::PopupBoxSlimeCollection);
}

void LobbyManager::OnClickNFTMarket() {
    UserManager::Ins().LoadingSetActive(true);
    PlayFabManager::Ins().GetNFTExchangeReq();
}

// The market and the count to the next sale read the sale window again on a new day, without the loading popup, and
// follow the answer themselves.
void LobbyManager::OnMarketAnswer(bool success) {
    const PopupBox& popups = PopupBox::Ins();
    if (popups.IsOpen(PopupBoxType::PopupBoxSlimeHIden) || popups.IsOpen(PopupBoxType::PopupBoxCount)) return;
    UserManager& user = UserManager::Ins();
    user.LoadingSetActive(false);
    if (!success) return;
    Open(user.timeLeft == TimeSpan() ? PopupBoxType::PopupBoxSlimeHIden : PopupBoxType::PopupBoxCount);
}

void LobbyManager::OnClickShop() {
    UserManager::Ins().LoadingSetActive(true);
    PlayFabManager::Ins().GetShopBuyList();
}

// An open shop reads the list again by itself, on a new day.
void LobbyManager::OnShopAnswer(bool success) {
    UserManager::Ins().LoadingSetActive(false);
    if (!success || PopupBox::Ins().IsOpen(PopupBoxType::PopupBoxShop)) return;
    PopupBox::Ins().Show(PopupBoxType::PopupBoxShop, MakeParam<PopupBoxShopParam>(PopupCanvasType::Popup_Bottom, true));
}

void LobbyManager::OnClickMyRoom() {
    PopupBox::Ins().Show(PopupBoxType::PopupBoxMyRoom,
                         MakeParam<PopupBoxMyroomParam>(PopupCanvasType::Popup_Bottom, true));
}

void LobbyManager::OnClickMapID(int mapID) {
    PlayFabManager::Ins().GetUserInventoryDataReq(mapID);
}

void LobbyManager::OnClickBanner(EventBanner banner) {
    switch (banner) {
        case EventBanner::ExpeditionBanner: return OnClickSlimeTour();
        case EventBanner::NFTBanner: return OnClickNFTMarket();
        case EventBanner::RouletteBanner: return OnClickRoullet();
    }
}

void LobbyManager::AskToQuit(PopupCanvasType layer) {
    Dialogs::Question(Str::QuitGameQuestion, {.layer = layer})->subjectYes.Subscribe(this, Application::Quit);
}

void LobbyManager::WalletReflashCheck() {
    objRuvovWalletPopup->SetActive(!UserManager::Ins().IsWalletLinked());
}

void LobbyManager::RuvovWalletCheck(StringId descNum) {
    if (UserManager::Ins().IsWalletLinked()) return;
    GFirebase::Ins().DynmicLinkPlus();
    RuvovWalletConnectCheckPopup(descNum);
}

void LobbyManager::RuvovWalletConnectCheckPopup(StringId descNum) {
    const DialogOptions options{.layer = PopupCanvasType::Popup_Bottom, .no = Str::WalletLinkLater};
    Dialogs::Question(descNum, options, PopupBoxType::PopupBoxRuvovWalletLink)->subjectYes.Subscribe(this, [] {
        WalletManager::Ins().OpenWalletLink();
    });
}

void LobbyManager::ProcessWalletAnswer() {
    if (!UserManager::Ins().IsWalletLinked()) WalletManager::Ins().DeepLinkProcess(EDeepLinkType::accountId);
}

void LobbyManager::BlockWhileWalletLinks() {
    dontTouchPanel->SetActive(true);
    After(WalletManager::kLinkSeconds, [this] { dontTouchPanel->SetActive(false); });
}

// The mail item that paid for the change of wallet is used up now.
void LobbyManager::OnWalletReset() {
    UserManager& user = UserManager::Ins();
    if (!user.disconnectWallet.empty()) {
        PlayFabManager::Ins().OnMailReceiveAck.SubscribeOnce(this, [&user](bool claimed) {
            user.LoadingSetActive(false);
            // The change has used the ticket up, so the mail drops it also when the claim has not gone through.
            if (!claimed) PlayFabManager::Ins().GetUserInventory();
        });
        PlayFabManager::Ins().MailReceiveReq(user.disconnectWallet, "");
        user.LoadingSetActive(true);
    }
    WalletReflashCheck();
}
