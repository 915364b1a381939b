/*
 * Runs the lobby scene from entry to the back key. OnCreate asks for the quests and the inventory
 * and clears the colour counters; OnStart fills the widgets from the data already held, subscribes
 * to the services, and only then checks transfers and delivers store payments, so that their
 * answers find a listener. From there the subscriptions drive the screen: answers refresh what is
 * shown or open a popup, and a chosen map leads to the request for a run.
 */
#include "lobby/hub/LobbyManager.h"

#include "backend/PlayFabManager.h"
#include "core/ads/StartOffer.h"
#include "core/audio/AudioManager.h"
#include "core/identity/GFirebase.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/scenes/LoadManager.h"
#include "core/strings/JsonManager.h"
#include "core/wallet/WalletManager.h"
#include "platform/input/Input.h"
#include "platform/system/Application.h"
#include "strings/Lobby.h"

namespace {

constexpr const char* kMusic = "Lobby";

void OnEmailSignIn(bool success) {
    GFirebase::Ins().AppleLoginReflash();
    if (success) {
        PlayFabManager::Ins().PlayfabFireabaseAuthenticate();
    } else {
        PlayFabManager::ClearAuthKeys();
    }
}

}  // namespace

void LobbyManager::OnCreate() {
    UserManager& user = UserManager::Ins();
    PlayFabManager::Ins().DailyQuestReq(user.questIdList());
    user.LoadingSetActive(false);
    WalletManager::Ins().RefreshWalletLinkString();
    GFirebase::Ins().DynamicLinkDelete();
    user.md5HashSet();
    PlayFabManager::Ins().GetUserInventory();
    user.redCount = user.blueCount = user.yellowCount = 0;
    user.heroRedCount = user.heroBlueCount = user.heroYellowCount = 0;
}

void LobbyManager::OnStart() {
    UserManager& user = UserManager::Ins();
    animTitle->Play("Idle");
    WalletReflashCheck();
    txNickName->SetPlainText(user.userNickName());
    txBestRound->SetText(Tr(Str::HubBestRound, user.userInfo.bestRound));
    btLogin->Host().SetActive(PlayFabManager::AuthType() == EAuthType::GuestAuth);
    // Shows the inventory already held; OnGetInventoryInfo runs this again when a read has
    // succeeded.
    OnInventory();

    SubscribeToServices();
    _OnTransactionIDCheck();
    PlayFabManager::Ins().DeliverStorePayments();
    ShowFirstNotice();
    OfferReview();
    user.NoticeDotStakingCheck();
    ProcessWalletAnswer();

    // Coming back from an arena battle leads straight to the arena, without starting the lobby's
    // music; OnExitArenaLobby starts that later.
    if (user.ArenaBattleEndCheck) {
        OnClickArena();
    } else {
        AudioManager::Ins().PlayBGM(kMusic);
    }
}

void LobbyManager::SubscribeToServices() {
    // Drops false, so such an answer leaves the screen as it was. Answers that must be handled on
    // failure too are subscribed directly: OnGameStartAck, for one, has to release isGameStart and
    // close the loading popup either way.
    const auto whenTrue = [this](Subject<bool>& subject, auto handler) {
        subject.Subscribe(this, [call = Bind(this, handler)](bool value) mutable {
            if (value) call();
        });
    };

    PlayFabManager& backend = PlayFabManager::Ins();
    whenTrue(backend.OnExitArenaLobby, [] { AudioManager::Ins().NoneDelayBGMPlay(kMusic); });
    whenTrue(backend.OnTokenExchangeAck, &LobbyManager::ShowBalances);
    whenTrue(backend.OnGetCatalogItems, &LobbyManager::ShowBalances);
    whenTrue(backend.OnGetInventoryInfo, &LobbyManager::OnInventory);
    backend.OnGameStartAck.Subscribe(this, &LobbyManager::OnGameStartAck);
    backend.OnGetShopBuyList.Subscribe(this, &LobbyManager::OnShopAnswer);
    backend.OnGetNFTExchangeAck.Subscribe(this, &LobbyManager::OnMarketAnswer);

    WalletManager& wallet = WalletManager::Ins();
    whenTrue(wallet.CompleteConnectRuvovWallet, &LobbyManager::BlockWhileWalletLinks);
    whenTrue(wallet.CompleteConnectRuvovWalletInLobby, &LobbyManager::WalletReflashCheck);
    whenTrue(wallet.ResetComplete, &LobbyManager::OnWalletReset);
    whenTrue(wallet.OnDeepLink, &LobbyManager::ProcessWalletAnswer);

    GFirebase::Ins().OnCustomLinkingAppCenter.Subscribe(this, OnEmailSignIn);
    UserManager::Ins().OnClickWalletConnect.Subscribe(this, &LobbyManager::RuvovWalletCheck);
    // A new day refills the tickets; the quests' dot follows their read by itself.
    UserManager::Ins().OnDayStateRead.Subscribe(this, [this](EDayState part) {
        if (part == EDayState::Inventory) OnInventory();
    });
    // RequestStart is handed to OfferStart as the next step, and gets its isAds from there.
    whenTrue(UserManager::Ins().OnSelectMap, [this] { OfferStart(Bind(this, &LobbyManager::RequestStart)); });
}

void LobbyManager::OnFrame() {
    if (!Input::KeyReleased(Key::Escape)) return;
    if (PopupBox::Ins().GetActivePopupboxCount() > 0) {
        PopupBox::Ins().FocosClose();
    } else {
        AskToQuit(PopupCanvasType::Popup_Top);
    }
}

// Settles one pending token transfer for each entry.
void LobbyManager::_OnTransactionIDCheck() {
    const PUserInfo& info = UserManager::Ins().userInfo;
    PlayFabManager& backend = PlayFabManager::Ins();
    // At most one request goes out here. With two transfers in bequestTransactions and one in
    // recvTransactions, only the first of the two is checked now, and the third waits until the
    // first list is empty.
    if (!info.bequestTransactions.empty()) {
        backend.TokenTransactionCheckReq(info.bequestTransactions.front(), ETokenExchangeType::OriToToken);
    } else if (!info.recvTransactions.empty()) {
        backend.TokenTransactionCheckReq(info.recvTransactions.front(), ETokenExchangeType::TokenToOri);
    }
}

void LobbyManager::ShowFirstNotice() {
    const UserManager& user = UserManager::Ins();
    // Only the dates are compared, so a ban set at 23:50 ends at midnight and not a day later.
    if (!user.isNoticeFirst && user.noticeTodayBan().Date() != user.nowTime().Date()) OnClickNotice();
}

// Asked after a run that has used up the tickets.
void LobbyManager::OfferReview() {
    // The flag is set on Yes alone, so after another answer the question returns the next time a
    // run ends with no tickets left.
    if (UserManager::isReviewPopup() || LoadManager::beforeScene != SceneType::Game) return;
    if (UserManager::Ins().TicketCount() > 0) return;
    Dialogs::Question(Str::ReviewQuestion, {.layer = PopupCanvasType::Popup_Bottom})->subjectYes.Subscribe(this, [] {
        UserManager::SetReviewPopup(true);
        Application::OpenUrl(UserManager::storeLink());
    });
}
