/*
 * Turns a sign-in kind into a stored credential and reports the outcome on `OnLinkingAppCenter`.
 * Successful paths end in `Succeed`; Google and Apple tokens are first exchanged for a Firebase
 * user. The providers answer through callbacks, but the Apple routine only leaves flags, which
 * `OnFrame` polls. Separately, the class counts registrations for wallet links and sorts the links
 * it receives into the queue of `WalletManager`.
 */
#include "core/identity/GFirebase.h"

#include "backend/PlayFabManager.h"
#include "core/identity/AppleAuthorizer.h"
#include "core/player/UserManager.h"
#include "core/scenes/LoadManager.h"
#include "core/wallet/WalletManager.h"
#include "platform/base/Log.h"
#include "platform/base/Uuid.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Analytics.h"
#include "platform/services/DynamicLinks.h"
#include "platform/services/PlayGames.h"
#include "platform/system/Services.h"
#include "platform/system/Settings.h"

namespace {

// What lies between an address's first "?" and its fragment, without further question marks.
std::string QueryOf(std::string_view url) {
    // The fragment is cut first because it may hold a "?" of its own: "x#b?c" has no query.
    // Without a "#", `find` gives `npos` and `substr` keeps the whole text.
    url = url.substr(0, url.find('#'));
    const size_t start = url.find('?');
    return start == std::string_view::npos ? "" : ReplaceAll(url.substr(start), "?", "");
}

}  // namespace

// Defined here because the `unique_ptr` member needs the complete `AppleAuthorizer`, which the
// header only declares.
GFirebase::GFirebase() = default;
GFirebase::~GFirebase() = default;

void GFirebase::Init() {
    Log::Info("DeepLink Init");
    Services::Get<PlayGames>().Activate();
    Log::Info("PlayGamesPlatform init.!");
}

void GFirebase::LinkingAuth(EAuthType kind) {
    Log::Info("LinkingAuth! EAuthType: {0}", kind);
    // The check stands before the switch, so it applies to every kind: even a guest gets a failure
    // while Play Games has no local user.
    if (!Services::Get<PlayGames>().HasLocalUser()) return OnLinkingAppCenter.Publish(false);

    switch (kind) {
        case EAuthType::GuestAuth: return Succeed(kind, NewUuid());
        case EAuthType::GooglePlayGames: return SignInToPlayGames();
        case EAuthType::AppleAuth: return StartAppleLogin();
        // Facebook is asked at the backend's sign-in, and the e-mail popup has stored its key.
        case EAuthType::FacebookAuth:
        case EAuthType::FirebaseAuth: return Succeed(kind, PlayFabManager::AuthKey());
        case EAuthType::GoogleInApple:
            return Services::Get<GoogleSignIn>().SignIn(Settings::Get("googleWebClientId"),
                                                        Bind(this, &GFirebase::OnGoogleSignIn));
        case EAuthType::None: return;
    }
}

// Kind and key are stored before the answer goes out, because `LoginManager` reacts to it by
// authenticating with them at once.
void GFirebase::Succeed(EAuthType kind, std::string key) const {
    PlayFabManager::SetAuthType(kind);
    PlayFabManager::SetAuthKey(std::move(key));
    OnLinkingAppCenter.Publish(true);
}

std::string GFirebase::GetID() {
    return Services::Get<PlayGames>().PlayerId();
}

FirebaseAuth& GFirebase::getAuth() {
    return Services::Get<FirebaseAuth>();
}

void GFirebase::SignInToPlayGames() {
    PlayGames& games = Services::Get<PlayGames>();
    if (games.IsAuthenticated()) return;
    games.Authenticate(Bind(this, [this](bool success) {
        if (success) {
            Log::Info("Success GoogleAuth.!");
            return Succeed(EAuthType::GooglePlayGames, GetID());
        }
        Log::Error("failed GoogleAuth linking");
        Services::Get<PlayGames>().SignOut();
        OnLinkingAppCenter.Publish(false);
    }));
}

// Two steps: the Google account result gives an id token, which then signs in to Firebase. The key
// kept for the backend is the server auth code from the first step, captured by value because the
// second callback can run after `google` is gone.
void GFirebase::OnGoogleSignIn(const GoogleSignIn::Result& google) {
    if (GoogleStepFailed("task", google.status)) return;
    const auto onSignedIn = [this, code = google.serverAuthCode](const AuthResult& result) {
        if (GoogleStepFailed("authTask", result.status)) return;
        user = result.user;
        Log::Info("Google User signed in successfully: {0} ({1})", user->displayName, user->userId);
        Succeed(EAuthType::GoogleInApple, code);
    };
    getAuth().SignInWithCredential({"google.com", google.idToken}, Bind(this, onSignedIn));
}

// Returns true for a failed step, after the failure has been published, so callers only have to
// return. Cancelling and failing differ in the log alone.
bool GFirebase::GoogleStepFailed(std::string_view step, AuthStatus status) const {
    if (status == AuthStatus::Succeeded) return false;
    Log::Info("Google Login {0}.{1}", step, status == AuthStatus::Canceled ? "IsCanceled" : "IsFaulted");
    OnLinkingAppCenter.Publish(false);
    return true;
}

void GFirebase::GoogleSignOut() {
    if (getAuth().CurrentUser()) getAuth().SignOut();
    if (PlayGames& games = Services::Get<PlayGames>(); games.IsAuthenticated()) games.SignOut();
    if (!IsActiveScene(SceneType::Login)) Scenes::Load(EnumName(SceneType::Login));
}

void GFirebase::StartAppleLogin() {
    if (!appleAuth) appleAuth = std::make_unique<AppleAuthorizer>();
    // `std::exchange` raises the flag and tells whether it was already up, so a second press
    // during a login starts no second routine. After a success the same authorizer is used again.
    if (std::exchange(appleAuth->isStart, true)) return Log::Info("already Apple auth start.!");
    Run(appleAuth->coLoginProcess());
}

void GFirebase::OnFrame() {
    // `isStart` is lowered as the result is taken, so each login is handled once. Raising
    // `IsLoginDone` is the last thing the routine does, which is why the authorizer can be
    // destroyed below without a waiting routine still using it.
    if (!appleAuth || !appleAuth->isStart || !appleAuth->IsLoginDone) return;
    appleAuth->isStart = false;
    if (appleAuth->IsLoginSuccess) return coAppleLogin();
    appleAuth.reset();
    OnLinkingAppCenter.Publish(false);
}

void GFirebase::coAppleLogin() {
    const auto onSignedIn = [this, token = appleAuth->IdToken](const AuthResult& result) {
        if (result.status != AuthStatus::Succeeded) return OnLinkingAppCenter.Publish(false);
        Log::Info("AppleLogin User signed in successfully: {0} ({1}) [email : {2}]", result.user.displayName,
                  result.user.userId, result.user.email);
        appleUserEmail = result.user.email;
        Succeed(EAuthType::AppleAuth, token);
    };
    // Firebase gets the raw nonce and compares its hash with the digest that Apple put in the
    // token, so both must come from the same login. The callback holds its own copy of the token,
    // as a later login may overwrite `IdToken`.
    getAuth().SignInWithCredential({"apple.com", appleAuth->IdToken, appleAuth->RawNonce, appleAuth->AuthCode},
                                   Bind(this, onSignedIn));
}

// One subscription serves all registrations, or a player who opened the wallet app twice would be linked twice.
void GFirebase::DynmicLinkPlus() {
    if (receiveCount++ > 0) return;
    linkSubscription_ = Services::Get<DynamicLinks>().OnLinkReceived().Subscribe(this, &GFirebase::OnDynamicLink);
}

void GFirebase::DynamicLinkDelete() {
    // A surplus removal is ignored. If the count could fall to -1, the next two registrations
    // would both pass the test in `DynmicLinkPlus` and subscribe. With two registrations, the
    // first removal leaves 1 and the subscription stays.
    if (receiveCount == 0) return;
    --receiveCount;
    if (receiveCount == 0) linkSubscription_.Dispose();
}

void GFirebase::OnDynamicLink(const std::string& url) {
    const std::string query = QueryOf(url);
    Log::Info("Received dynamic link {0}", url);
    Log::Info("Query: {0}", query);
    Log::Info("deepLink : {0}", query);
    // Stores the new query and logs the one it replaces.
    Log::Info("deepLinkCheck : {0}", std::exchange(UserManager::Ins().deepLinkCheck, query));

    // A link of neither kind is not queued, or it would be read in place of the next answer.
    WalletManager& wallet = WalletManager::Ins();
    // The account test comes first, so a link that holds both words counts as an account link. In
    // both branches the query is queued before the signal, because the listeners read it from the
    // queue.
    if (Contains(query, EnumName(EDeepLinkType::accountId))) {
        wallet.deepLinkTypes.push_back(query);
        (IsActiveScene(SceneType::Login) ? wallet.OnDeepLinkInLogin : wallet.OnDeepLink).Publish(true);
    } else if (Contains(query, EnumName(EDeepLinkType::receiveNftSuccess))) {
        wallet.deepLinkTypes.push_back(query);
        wallet.OnDeepLinkForTransferId.Publish(true);
    }
}

void GFirebase::LogEvent(const std::string& eventName) {
    // A standard exception from the analytics service is logged and goes no further, so an event
    // that cannot be sent does not interrupt the caller. The closing log line is written either
    // way.
    try {
        Services::Get<Analytics>().SendEvent(eventName, {});
    } catch (const std::exception& error) {
        Log::Error("exception GFirebase.LogEvent : {0}", error.what());
    }
    Log::Info("GFirebase.LogEvent : {0}", eventName);
}

void GFirebase::LogEventNicknameCreate() {
    Log::Info("GFirebase.LogEventNicknameCreate");
}

void GFirebase::OnTokenReceived() {
    Log::Info("Received a registration token");
}
