/*
 * Starts the services and takes the player through terms, sign-in and the result. `OnLogin` picks
 * the way by the remembered kind: account buttons, a provider through `GFirebase`, or the backend
 * directly. A provider's answer arrives in `OnProviderResult`, which goes on to the backend or
 * back to the buttons, and the backend's answer ends in `OnLoginResult`.
 */
#include "core/login/LoginManager.h"

#include "backend/PlayFabManager.h"
#include "core/ads/AdPopcornManager.h"
#include "core/audio/AudioManager.h"
#include "core/identity/GFirebase.h"
#include "core/login/PopupBoxAgree.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/strings/JsonManager.h"
#include "core/wallet/WalletManager.h"
#include "platform/base/Log.h"
#include "platform/services/Analytics.h"
#include "platform/system/Application.h"
#include "platform/system/Services.h"
#include "strings/Login.h"
#include "strings/Settings.h"

namespace {

constexpr double kTermsDelay = 1.3;
constexpr double kProviderDelay = 2.5;

}  // namespace

void LoginManager::OnCreate() {
    Application::KeepScreenAwake();
    PlayFabManager::Ins().Init();
    GFirebase::Ins().Init();
    AudioManager::Ins().Init();
    UserManager::Ins().Init();
    // Reading the flag also clears it, so the notice appears once and not at each return to this
    // scene.
    if (std::exchange(UserManager::Ins().DeleteAccountCheck, false)) {
        Dialogs::Notice(std::exchange(UserManager::Ins().deletedEmailUserKept, false) ? Str::EmailUserKept
                                                                                      : Str::AccountDeleted);
    }
}

void LoginManager::OnStart() {
    AdPopcornManager::Ins().Init();
    UserManager& user = UserManager::Ins();
    user.deviceIdentifier = Application::Device().identifier;
    user.OnLoadingTextInLogin.Subscribe(this, [this](bool show) {
        // Only switching on is handled here; a false leaves the text as it is.
        if (show) txLoginDesc->Host().SetActive(true);
    });
    // The subscriptions come before `OnLogin` because an answer can arrive within that call: a new
    // guest succeeds immediately.
    GFirebase::Ins().OnLinkingAppCenter.Subscribe(this, &LoginManager::OnProviderResult);
    PlayFabManager::Ins().OnLoginResult.Subscribe(this, &LoginManager::OnLoginResult);
    ListenToWallet();
    ListenToChain();

    if (UserManager::isToSAgree()) {
        WalletManager::Ins().ResetComplete.Subscribe(this, &LoginManager::OnWalletReset);
        OnLogin();
    } else {
        // No sign-in starts until the terms are accepted, as `OnLogin` is then reached only
        // through the popup's yes.
        After(kTermsDelay, &LoginManager::AskForTerms);
    }
}

void LoginManager::OnFrame() {
    if (Input::KeyPressed(Key::Escape)) PopupBox::Ins().FocosClose();
}

void LoginManager::AskForTerms() {
    const auto terms = MakeParam<PopupBoxAgreeParam>();
    terms->subYes.Subscribe(this, &LoginManager::OnLogin);
    PopupBox::Ins().Show(PopupBoxType::PopupBoxAgree, terms);
}

void LoginManager::ListenToWallet() {
    WalletManager& wallet = WalletManager::Ins();
    wallet.OnDeepLinkInLogin.Subscribe(this, [&wallet] {
        Log::Info("OnDeepLinkInLogin : In Login");
        Log::Info("OnDeepLinkInLogin : In Login - {0}", wallet.deepLinkTypes.size());
        // A player whose wallet is already linked has the link left in the queue here.
        if (!UserManager::Ins().IsWalletLinked()) wallet.DeepLinkProcess(EDeepLinkType::accountId);
    });
    wallet.CompleteConnectRuvovWalletInLogin.Subscribe(this, [this] {
        dontTouchPanel->SetActive(true);
        After(WalletManager::kLinkSeconds, [this] { dontTouchPanel->SetActive(false); });
    });
    wallet.GotoLobbyInLogin.Subscribe(this, &LoginManager::GoToLobby);
}

void LoginManager::OnWalletReset() {
    UserManager& user = UserManager::Ins();
    // An empty value means that there is no disconnected wallet to acknowledge.
    if (user.disconnectWallet.empty()) return;
    // Subscribed before the request so that the answer cannot be missed, and only once, so that
    // later mail answers do not touch the loading display.
    PlayFabManager::Ins().OnMailReceiveAck.SubscribeOnce(this, [&user] { user.LoadingSetActive(false); });
    PlayFabManager::Ins().MailReceiveReq(user.disconnectWallet, "");
    user.LoadingSetActive(true);
}

void LoginManager::OnLogin() {
    const EAuthType kind = PlayFabManager::AuthType();
    // The kind is captured by value because the delayed cases run this after `OnLogin` has
    // returned.
    const auto askProvider = [kind] { GFirebase::Ins().LinkingAuth(kind); };
    switch (kind) {
        case EAuthType::None: return _OnAccountGroup(true);
        case EAuthType::GuestAuth:
            // A guest with a stored key goes straight to the backend. Asking `LinkingAuth` would
            // make a new identity and lose the account the key belongs to.
            return PlayFabManager::AuthKey().empty() ? askProvider() : PlayFabManager::Ins().PlayFabAuthenticate();
        case EAuthType::GooglePlayGames:
        case EAuthType::GoogleInApple: return askProvider();
        case EAuthType::AppleAuth:
        case EAuthType::FacebookAuth:
        case EAuthType::FirebaseAuth: After(kProviderDelay, askProvider);
    }
}

void LoginManager::_OnAccountGroup(bool show) {
    objAcoountGroup->SetActive(show);
    if (!show) return;
    // The guest button is offered in internal builds only.
    btAuthGuest->Host().SetActive(UserManager::Ins().patchType() == EPatchType::Internal);
    btRetry->Host().SetActive(false);
    txLoginDesc->SetText("");
}

bool LoginManager::InternetConnectCheck() {
    return Application::IsNetworkReachable();
}

void LoginManager::InternetDisconnectPopup() {
    Dialogs::Notice(Str::NoInternet);
}

void LoginManager::OnClickSignIn(EAuthType kind) {
    if (!InternetConnectCheck()) return InternetDisconnectPopup();
    // The e-mail way leaves here with the account buttons still showing, as it opens its own
    // dialogue. The other kinds hide them, which prevents a second choice while a provider is
    // busy; a failure in `OnProviderResult` brings them back.
    if (kind == EAuthType::FirebaseAuth) return OnClickFirebaseLogin();
    if (kind == EAuthType::GooglePlayGames) Log::Info("Click btAuthGoogle");
    if (kind == EAuthType::FacebookAuth) Log::Info("btAuthFaceBook");
    if (kind == EAuthType::GuestAuth) Log::Info("btAuthGuest");
    _OnAccountGroup(false);
    GFirebase::Ins().LinkingAuth(kind);
}

void LoginManager::OnClickFirebaseLogin() {
    PlayFabManager::Ins().OnClickLinkFirebaseAccount();
}

void LoginManager::OnClickRegister() {
    PopupBox::Ins().Show(PopupBoxType::PopupBoxEmailSignup, MakeParam(PopupCanvasType::Popup_Bottom, true));
}

void LoginManager::OnClickSeeMore() {
    objSeeMore->SetActive(false);
    objEarnLater->SetActive(true);
}

void LoginManager::OnClickConnectWallet() {
    // Links must be listened for before the wallet app opens, since its answer comes back as one.
    GFirebase::Ins().DynmicLinkPlus();
    WalletManager::Ins().OpenWalletLink();
}

void LoginManager::OnProviderResult(bool success) {
    GFirebase::Ins().AppleLoginReflash();
    if (success) return PlayFabManager::Ins().PlayFabAuthenticate();
    // The remembered keys are dropped before the buttons return, so that the next choice does not
    // build on the failed credential.
    PlayFabManager::ClearAuthKeys();
    _OnAccountGroup(true);
}

void LoginManager::OnLoginResult(bool success) {
    GFirebase::Ins().AppleLoginReflash();
    UserManager::Ins().LoadingSetActive(false);
    Log::Info("OnLoginResult Done");
    // Only a successful login starts the chain and analytics, which needs the user number. A
    // Facebook failure is treated like a provider's refusal, because `LinkingAuth` passes that
    // kind on without asking Facebook, and the player can choose again. With other kinds a notice
    // is shown and the screen is stopped.
    if (success) {
        _OnAccountGroup(false);
        StartChain();
        Services::Get<Analytics>().Start(UserManager::Ins().userNumber);
    } else if (PlayFabManager::AuthType() == EAuthType::FacebookAuth) {
        titleDataRequest_.Stop();
        OnProviderResult(false);
    } else {
        Log::Info("Login Fail - Auth Invalid ");
        Dialogs::Notice(Str::LoginFailed);
        SetStopped(true);
    }
}
