/*
 * Signs the player in to the backend with the method and key saved in the preferences, and signs
 * them out again. PlayFabAuthenticate picks a login operation by the saved type; SendLogin sends
 * it, fills the session fields and UserManager from the answer, and then publishes OnLoginResult.
 * Each method brings its own error handler, which decides whether a popup joins the false on
 * OnLoginResult. The type and key have to be saved before PlayFabAuthenticate runs, because it
 * takes both from the preferences.
 */
#include "backend/PlayFabManager.h"
#include "backend/Request.h"
#include "core/identity/GFirebase.h"
#include "core/player/UserManager.h"
#include "platform/base/Log.h"
#include "platform/services/Backend.h"
#include "platform/services/FacebookLogin.h"
#include "platform/services/PlayGames.h"
#include "platform/system/Preferences.h"
#include "platform/system/Services.h"

namespace {

// The strings name entries in the saved preferences. With a changed spelling, a value stored under
// the old one would no longer be found.
constexpr std::string_view strLoingKey = "loingKey";
constexpr std::string_view strAuthTypeKey = "authTypeKey";
constexpr std::string_view strQuickLoginKey = "quickLoginKey";

op::Login InCurrentTitle() {
    return {.TitleId = Services::Get<Backend>().TitleId()};
}

}  // namespace

EAuthType PlayFabManager::AuthType() {
    // The type is saved as its number, so renumbering EAuthType would change how earlier sign-ins
    // are read.
    return EAuthType(Preferences::GetInt(strAuthTypeKey));
}

void PlayFabManager::SetAuthType(EAuthType type) {
    Preferences::SetInt(strAuthTypeKey, int(type));
}

std::string PlayFabManager::AuthKey() {
    return Preferences::GetString(strLoingKey);
}

void PlayFabManager::SetAuthKey(std::string key) {
    Preferences::SetString(strLoingKey, std::move(key));
}

std::string PlayFabManager::AuthQuickKey() {
    return Preferences::GetString(strQuickLoginKey);
}

void PlayFabManager::SetAuthQuickKey(std::string key) {
    Preferences::SetString(strQuickLoginKey, std::move(key));
}

bool PlayFabManager::AuthInfo() {
    return AuthType() != EAuthType::None && Preferences::GetInt(strLoingKey) == 0;
}

void PlayFabManager::ClearAuthKeys() {
    for (const std::string_view key : {strLoingKey, strAuthTypeKey, strQuickLoginKey}) Preferences::Delete(key);
    GFirebase::Ins().user.reset();
}

// Saves the pair that this record holds, whatever the preferences contain at the moment of the
// call.
void PlayFabManager::SignIn::Remember() const {
    SetAuthType(type);
    SetAuthKey(key);
}

bool PlayFabManager::IsClientLoggedIn() {
    return Services::Get<Backend>().IsSignedIn();
}

template <class Login>
void PlayFabManager::SendLogin(Login login, ErrorHandler onError) {
    // Until the new session is saved, the guard would take this device for another.
    sessionGuard_.Stop();
    // The pair is read while the login is being sent, so a preference that changes before the
    // answer arrives does not get into signedInWith_.
    const auto onResult = [this, signIn = SignIn{AuthType(), AuthKey()}](const op::LoginResult& result) {
        // Thrown before anything is stored. SendOperation turns the JsonError into a call of
        // onError, so an answer without a player id ends as a failed login and leaves the session
        // fields untouched.
        if (result.PlayFabId.empty()) throw JsonError("there is no player id");
        entity_ = result.Entity;
        signedInWith_ = signIn;
        UserManager& user = UserManager::Ins();
        if (result.Profile && result.Profile->DisplayName) user.walletAccountID = *result.Profile->DisplayName;
        user.userNumber = result.PlayFabId;
        // Needs userNumber, which is the id that the request asks about, so it has to follow the
        // assignment above.
        GetPlayerIDTitle();
        OnLoginResult.Publish(true);
        // Depends on the template argument alone: guest and Firebase logins both use
        // LoginWithCustomID and log this line, the others do not.
        if (std::same_as<Login, op::LoginWithCustomID>) Log::Info("PlayFabAuthenticate success");
    };
    SendRequest(login, onResult, std::move(onError));
}

void PlayFabManager::PlayFabAuthenticate() {
    Log::Info("PlayFabAuthenticate Start");
    switch (AuthType()) {
        case EAuthType::GuestAuth:
            return SendLogin(op::LoginWithCustomID{{}, AuthKey()}, Bind(this, &PlayFabManager::OnLoginError));
        case EAuthType::FirebaseAuth:
            // A banned player gets both the popup and false here, unlike a guest. Other errors
            // publish false without a popup.
            return SendLogin(op::LoginWithCustomID{InCurrentTitle(), AuthKey()}, [this](const PlayFabError& error) {
                if (error.Error == BackendErrorCode::AccountBanned) _OnError(error);
                OnLoginResult.Publish(false);
            });
        case EAuthType::GooglePlayGames:
        case EAuthType::GoogleInApple:
            // An authenticated Play Games session supplies a new code; otherwise the saved key is
            // sent. The code is saved before SendLogin so that signedInWith_ records the same key
            // that goes out.
            if (const PlayGames& games = Services::Get<PlayGames>(); games.IsAuthenticated()) {
                SetAuthKey(games.ServerAuthCode());
            }
            return SendLogin(op::LoginWithGoogleAccount{InCurrentTitle(), AuthKey()}, PopupThenFalse(OnLoginResult));
        case EAuthType::AppleAuth:
            Log::Info("AppleAuth");
            return SendLogin(op::LoginWithApple{InCurrentTitle(), AuthKey()}, FalseThenPopup(OnLoginResult));
        case EAuthType::FacebookAuth:
            // The token goes straight into the request and is not saved as the key. The login is
            // sent only from the callback, after Facebook has answered.
            return LogInToFacebook(
                [this](const std::string& token) {
                    SendLogin(op::LoginWithFacebook{InCurrentTitle(), token}, FalseThenPopup(OnLoginResult));
                },
                [this] { OnLoginResult.Publish(false); });
        // Nothing is sent and OnLoginResult stays silent.
        case EAuthType::None: return;
    }
}

// A banned player sees the ban popup alone; false would put the login scene's own notice over it.
void PlayFabManager::OnLoginError(const PlayFabError& error) {
    if (error.Error != BackendErrorCode::AccountBanned) OnLoginResult.Publish(false);
    _OnError(error);
}

// Fills userPlayerID from a second request, so the id is not part of the login answer itself. A
// failure goes through the same handler as a failed guest login.
void PlayFabManager::GetPlayerIDTitle() {
    SendRequest(
        op::GetAccountInfo{UserManager::Ins().userNumber},
        [](const op::GetAccountInfo::Result& info) { UserManager::Ins().userPlayerID = info.TitlePlayerAccount.Id; },
        Bind(this, &PlayFabManager::OnLoginError));
}

// Ends in one of three ways: onDenied when Facebook reports an error, onToken with a usable token,
// or false on OnLoginResult when the token is empty or something throws. The try block also covers
// the two callbacks, so an exception while sending the login is reported as a failure too.
void PlayFabManager::LogInToFacebook(std::function<void(const std::string&)> onToken, std::function<void()> onDenied) {
    const auto onLoggedIn = Bind(this, [this, onToken, onDenied](const std::string& error) {
        try {
            if (!error.empty()) return onDenied();
            const std::string token = Services::Get<FacebookLogin>().AccessToken();
            if (!token.empty()) return onToken(token);
            Log::Error("AccessToken.CurrentAccessToken is null.!");
            OnLoginResult.Publish(false);
        } catch (const std::exception& failure) {
            OnLoginResult.Publish(false);
            Log::Error("OnFacebookLoggedIn Error.! {0}", failure.what());
        }
    });
    const auto onInitialized = [onLoggedIn] {
        Log::Info("Logging into Facebook...");
        FacebookLogin& facebook = Services::Get<FacebookLogin>();
        // A session found right after initialising is dropped first, so the login below does not
        // start on top of it.
        if (facebook.IsLoggedIn()) facebook.LogOut();
        facebook.LogInWithReadPermissions(onLoggedIn);
    };

    FacebookLogin& facebook = Services::Get<FacebookLogin>();
    if (facebook.IsInitialized()) {
        facebook.LogInWithReadPermissions(onLoggedIn);
    } else {
        facebook.Init(Bind(this, onInitialized));
    }
}

void PlayFabManager::LogOutPlayFab() {
    Log::Info("LogoutPlayFab");
    ClearAuthKeys();
    UserManager::Ins().isLogout = true;
    sessionGuard_.Stop();
    entity_ = {};
    signedInWith_ = {};
    Services::Get<Backend>().ForgetAllCredentials();
    Services::Get<PlayGames>().SignOut();
}
