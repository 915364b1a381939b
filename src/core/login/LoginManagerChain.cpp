/*
 * Carries a signed-in player to the lobby as a chain of backend requests, in which the answer to
 * one step sends the next. ListenToChain subscribes the steps, so it has to run before StartChain
 * leads to the first request. Title data comes first, then for the Real patch type the version
 * gate, and after that the catalog, inventory, user data, retention log, login check, session,
 * nickname and wallet offer. A step that fails inside Then goes to SetStopped, whose retry button
 * starts over from authentication.
 */
#include "backend/PlayFabManager.h"
#include "core/ads/AdPopcornManager.h"
#include "core/login/LoginManager.h"
#include "core/login/LoginRules.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/popup/PopupBox.h"
#include "core/scenes/LoadManager.h"
#include "core/wallet/WalletManager.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Application.h"
#include "platform/system/Settings.h"
#include "strings/Login.h"

namespace {

void CopyTables(UserManager& user) {
    user.nftSkillList = TitleTable<Skill>();
    user.jsonQuestInfo = TitleTable<QuestData>();
    user.nftBonusList = TitleTable<NFTBonus>();
    user.nftGradeCosts = TitleTable<NFTGradeCost>();
    user.nftLegendSellList = TitleTable<NFTLegendSellList>();
    user.exchangeTokenCountList = TitleTable<ExchangeTokenCount>();
    user.rouletteDatas = TitleTable<RouletteData>();
    user.tourDatas = TitleTable<ExpeData>();
    user.rewardDatas = TitleTable<RewardData>();
    user.kickStartSlimeProbabilities = TitleTable<KickStartSlimeProbability>();
    user.shopInfoManage = TitleTable<ShopInfoManage>();

    // A retry or a second sign-in runs this again, so both sums start from 0 or each rate would
    // count twice. The loops come after rewardDatas is filled, because CountPrize looks up the
    // reward values there.
    user.totalRate = user.tourTotalRate = 0;
    for (PrizeData& prize : user.rouletteDatas) CountPrize("rouletteData", prize, user.rewardDatas, user.totalRate);
    for (PrizeData& prize : user.tourDatas) CountPrize("tourDatasData", prize, user.rewardDatas, user.tourTotalRate);
}

// Works on a copy of the log and sends it even when the day is already marked, because the answer,
// OnSetLogData, is what starts the next step.
void SaveRetention() {
    const UserManager& user = UserManager::Ins();
    PLogUseData log = user.logUseData;
    if (const std::optional<int> day = MarkRetention(log, Time::UtcNow())) {
        user.AppsFlyerEventLog(EAppFlyerLog::retention, Format("day{0}", *day));
    }
    PlayFabManager::Ins().SetLogData(log);
}

void OpenStore() {
    Application::OpenUrl(UserManager::storeLink());
}

}  // namespace

void LoginManager::ListenToChain() {
    PlayFabManager& backend = PlayFabManager::Ins();
    backend.OnClientGetTitleData.Subscribe(this, &LoginManager::OnTitleData);
    backend.OnCenterServerAck.Subscribe(this, &LoginManager::OnVersionGate);
    // A run's report that the game was closed on goes first, so that the balance read after it holds its reward.
    Then(backend.OnGetCatalogItems,
         [&backend] { backend.SendKeptRunReport([&backend] { backend.GetUserInventory(); }); });
    Then(backend.OnGetInventoryInfo, [&backend] { backend.GetUserTitleData(); });
    Then(backend.OnGetUserTitleData, SaveRetention);
    Then(backend.OnSetLogData, [&backend] { backend.LoginCheckReq(); });
    Then(backend.OnLoginCheckAck, [&backend] { backend.SessionSaveReq(); });
    // Subscribed apart from Then, which skips its step on a failure: the loading display has to go
    // away whatever the result.
    backend.OnSessionSaveReq.Subscribe(this, [] { UserManager::Ins().LoadingSetActive(false); });
    Then(backend.OnSessionSaveReq, Bind(this, &LoginManager::NickNameCheck));
    backend.OnNickNameCreateAck.Subscribe(this, &LoginManager::OnNickNameCreated);
}

void LoginManager::Then(Subject<bool>& step, std::function<void()> next) {
    step.Subscribe(this, [this, next = std::move(next)](bool success) {
        SetStopped(!success);
        if (success) next();
    });
}

void LoginManager::SetStopped(bool stopped) {
    // The nickname's inventory read runs the later steps again under the wallet offer, which makes way for the retry
    // when one of them fails.
    if (stopped && objConnectWalletGroup->IsActive()) {
        objConnectWalletGroup->SetActive(false);
        objBlooplandTitle->SetActive(true);
    }
    // While the sign-in choices are up, a failure leaves the retry button hidden, since the
    // choices already offer a way on.
    btRetry->Host().SetActive(stopped && !objAcoountGroup->IsActive());
    txLoginDesc->SetText(stopped ? "" : "Loading..");
}

void LoginManager::EndChain() {
    btRetry->Host().SetActive(false);
    txLoginDesc->SetText("");
}

void LoginManager::OnClickRetry() {
    SetStopped(false);
    // NickNameCheck deactivates the status line's object, so setting its text alone would not
    // bring it back.
    txLoginDesc->Host().SetActive(true);
    // A title data request that is still waiting is dropped, or it would be sent as well as the
    // one that follows the new sign-in.
    titleDataRequest_.Stop();
    PlayFabManager::Ins().PlayFabAuthenticate();
}

void LoginManager::StartChain() {
    SetStopped(false);
    titleDataRequest_ = Run(RequestTitleData());
}

Routine LoginManager::RequestTitleData() {
    co_await NextFrame();
    // The chain holds until the title's entrance has ended, so a fast backend cannot bring up the
    // later windows in the middle of it.
    co_await Until([this] { return animTitle->isAnimEnd; });
    co_await NextFrame();
    PlayFabManager::Ins().ClientGetTitleData();
}

void LoginManager::OnTitleData(bool loaded) {
    // This failure does not pass through SetStopped: the notice's button quits the game instead of
    // offering a retry.
    if (!loaded) {
        Dialogs::Notice(Str::LoginFailed, {.yes = Str::Quit})->subjectYes.Subscribe(this, Application::Quit);
        return;
    }
    Log::Info("Json done");
    CopyTables(UserManager::Ins());
    _OnLoginSuccess();
}

void LoginManager::_OnLoginSuccess() {
    Log::Info("OnLoginSuccess");
    _OnAccountGroup(false);
    SetStopped(false);
    // Only the Real patch type asks the version gate. After SignInToOtherTitle the chain comes
    // through here again, and another patch type then goes straight to the catalog.
    if (UserManager::Ins().patchType() == EPatchType::Real) {
        PlayFabManager::Ins().CenterServerReq();
    } else {
        PlayFabManager::Ins().GetCatalogItems();
    }
}

void LoginManager::OnVersionGate(const PServerInfo& info) {
    if (info.errorCode < 0) return SetStopped(true);
    if (info.updateType == EUpdateType::ForceUpdate) {
        EndChain();
        Dialogs::Notice(Str::UpdateRequired, {.layer = PopupCanvasType::Popup_Bottom, .closeOutside = false})
            ->subjectYes.Subscribe(this, OpenStore);
    } else if (info.updateType == EUpdateType::SelectUpdate) {
        EndChain();
        const auto question = Dialogs::Question(Str::UpdateOptionalQuestion, {.closeOutside = false});
        question->subjectYes.Subscribe(this, OpenStore);
        // Captures the server info by value, because the player answers long after the reference
        // passed to this method has ended.
        question->subjectNo.Subscribe(this, [this, info] { _ServerLogin(info); });
    } else {
        _ServerLogin(info);
    }
}

void LoginManager::_ServerLogin(const PServerInfo& info) {
    if (info.serverStatus != EServerOpenStatus::Online) {
        EndChain();
        Run(AskServerClosed());
        return;
    }
    SetStopped(false);
    // The patch type was Real when the gate was asked, and is read again now that it has answered.
    // If it is still Real the chain goes on with this sign-in, otherwise the account signs in to
    // the other title first.
    if (UserManager::Ins().patchType() == EPatchType::Real) {
        PlayFabManager::Ins().GetCatalogItems();
    } else {
        SignInToOtherTitle();
    }
}

// No provider can give a guest's or an e-mail account's key again, so those are carried over.
// The notice of a gate that refused the request, which says why, is answered before the question comes over it.
Routine LoginManager::AskServerClosed() {
    co_await Until([] { return !PopupBox::Ins().IsOpen(PopupBoxType::PopupBoxYes); });
    const auto question = Dialogs::Question(Str::ServerMaintenance, {.closeOutside = false});
    question->subjectYes.Subscribe(this, [] { Application::OpenUrl(Settings::Get("serverOffLink")); });
    question->subjectNo.Subscribe(this, Application::Quit);
}

void LoginManager::SignInToOtherTitle() {
    // Kind and key are read before the sign-out and written back after it, so that OnLogin finds
    // them whatever the sign-out clears.
    const EAuthType kind = PlayFabManager::AuthType();
    const std::string key = PlayFabManager::AuthKey();
    PlayFabManager::Ins().LogOutPlayFab();
    PlayFabManager::SetAuthType(kind);
    if (kind == EAuthType::GuestAuth || kind == EAuthType::FirebaseAuth) PlayFabManager::SetAuthKey(key);
    // A wallet that is linked in the first title is not linked in the second.
    UserManager::Ins().Init();
    OnLogin();
}

void LoginManager::NickNameCheck() {
    txLoginDesc->Host().SetActive(false);
    if (!UserManager::Ins().userNickName().empty()) {
        if (Animator* entrance = titleAnim->Get<Animator>()) entrance->Remove();
        return OfferWallet();
    }
    dontTouchPanel->SetActive(false);
    // A player without a nickname goes no further than its popup, even when the check runs again.
    if (popupBoxNickName) return;
    popupBoxNickName = PopupBox::Ins().Show(PopupBoxType::PopupBoxNickname, MakeParam(PopupCanvasType::Popup_Top));
}

void LoginManager::OnNickNameCreated(bool created) {
    UserManager::Ins().LoadingSetActive(false);
    txLoginDesc->Host().SetActive(true);
    // After a refusal the popup stays open for another name, and the chain waits for the next
    // answer.
    if (!created) return;
    txLoginDesc->Host().SetActive(false);
    Dialogs::Dismiss(popupBoxNickName);
    OfferWallet();
}

void LoginManager::OfferWallet() {
    // A linked wallet goes straight to the lobby. Otherwise the chain pauses here until the player
    // answers the offer, whose "later" button calls GoToLobby itself.
    if (UserManager::Ins().IsWalletLinked()) return GoToLobby();
    objBlooplandTitle->SetActive(false);
    objConnectWalletGroup->SetActive(true);
    WalletManager::Ins().RefreshWalletLinkString();
}

void LoginManager::GoToLobby() {
    AdPopcornManager::Ins().LoadRewardVideoAds();
    UserManager& user = UserManager::Ins();
    user.isLogout = false;
    // The play-time marks count from this arrival, and their first check runs at once.
    user.firstLoginTime = user.nowTime();
    user.ServerCour();
    user.AppsFlyerEventLog(EAppFlyerLog::login, ToLower(EnumName(PlayFabManager::AuthType())));
    LoadManager::beforeScene = SceneType::Login;
    LoadManager::nextScene = SceneType::Lobby;
    Scenes::Load(EnumName(SceneType::Lobby));
}
