/*
 * Links the signed-in player to a Facebook or e-mail account and reads which accounts are already
 * linked. Both interactive flows end in AnnounceLink or ReportLinkError: success shows a notice
 * and quits the app, while an account claimed by another player leads to a question whose yes sets
 * a flag in UserManager and starts the same flow again. In the e-mail flow linking_ holds the
 * credentials being tried and signedInWith_ those that lead to the current player.
 */
#include "backend/PlayFabManager.h"
#include "backend/Request.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/popup/PopupBox.h"
#include "platform/base/Log.h"
#include "platform/services/FacebookLogin.h"
#include "platform/system/Application.h"
#include "platform/system/Services.h"
#include "strings/Login.h"

namespace {

constexpr double kQuitSeconds = 10;

void AnnounceLink(const op::Done& result) {
    PlayFabManager::Ins().CompleteLinkFacebookQuitApp();
    Log::Info("facebook linking : " + ToJsonText(result));
}

// The code that means "claimed by another player" differs between the two account kinds, so the
// caller passes it in. That code raises the question, other codes go to _OnError, and
// OnLoginResult gets false in both cases, even while the question is still open.
void ReportLinkError(const PlayFabError& error, BackendErrorCode claimed, EAuthType kind) {
    PlayFabManager& client = PlayFabManager::Ins();
    if (error.Error == claimed) {
        client.LinkFacebookAccountCheckPopup(kind);
    } else {
        client._OnError(error);
    }
    client.OnLoginResult.Publish(false);
}

}  // namespace

void PlayFabManager::PlayFabFacebookAuthenticate() {
    Log::Info("PlayFabFacebookAuthenticate Start");
    const auto link = [](const std::string& token) {
        SendRequest(op::LinkFacebookAccount{token, UserManager::Ins().linkfacebookAccoutBool}, AnnounceLink,
                    [](const PlayFabError& error) {
                        ReportLinkError(error, BackendErrorCode::LinkedAccountAlreadyClaimed, EAuthType::FacebookAuth);
                    });
    };
    LogInToFacebook(link, [] {});
}

void PlayFabManager::PlayfabFireabaseAuthenticate() {
    linking_ = {AuthType(), AuthKey()};
    const auto onResult = [this](const op::Done& result) {
        // From here the e-mail credentials lead to this player, so they are the ones a later
        // failed link has to put back.
        signedInWith_ = linking_;
        AnnounceLink(result);
        OnLoginResult.Publish(true);
    };
    // The e-mail account's key has overwritten the one that leads to this player, which for a guest is the only one.
    const auto onError = [this](const PlayFabError& error) {
        signedInWith_.Remember();
        UserManager::Ins().LoadingSetActive(false);
        ReportLinkError(error, BackendErrorCode::LinkedIdentifierAlreadyClaimed, EAuthType::FirebaseAuth);
    };
    SendRequest(op::LinkCustomID{linking_.key, UserManager::Ins().linkfirebaseAccoutBool}, onResult, onError);
}

void PlayFabManager::LinkFacebookAccountCheckPopup(EAuthType kind) {
    UserManager::Ins().linkAuthType = kind;
    Dialogs::Question(Str::AccountAlreadyLinkedQuestion)->subjectYes.Subscribe(this, [this, kind] {
        UserManager& user = UserManager::Ins();
        if (kind == EAuthType::FirebaseAuth) {
            user.linkfirebaseAccoutBool = true;
            // The failed try put the former credentials back, so the e-mail ones are stored again
            // before PlayfabFireabaseAuthenticate fills linking_ from AuthType() and AuthKey().
            // Without this the retry would send the old key.
            linking_.Remember();
            PlayfabFireabaseAuthenticate();
        } else if (kind == EAuthType::FacebookAuth) {
            user.linkfacebookAccoutBool = true;
            PlayFabFacebookAuthenticate();
        }
    });
}

void PlayFabManager::CompleteLinkFacebookQuitApp() {
    // The app quits on the player's yes or after ten seconds, whichever comes first.
    Dialogs::Notice(Str::AccountLinkDone)->subjectYes.Subscribe(this, Application::Quit);
    // Real time, since the loading overlay of the e-mail link stops game time.
    AfterReal(kQuitSeconds, Application::Quit);
}

void PlayFabManager::LinkingToFacebook() {
    SendRequest(op::LinkFacebookAccount{Services::Get<FacebookLogin>().AccessToken(), true}, nullptr,
                FalseThenPopup(OnLoginResult));
}

void PlayFabManager::OnClickLinkFirebaseAccount() {
    PopupBox::Ins().Show(PopupBoxType::PopupBoxEmailSignin, MakeParam(PopupCanvasType::Popup_Bottom, true));
}

void PlayFabManager::GetLinkedAccounts() {
    const auto onResult = [](const op::GetAccountInfo::Result& info) {
        UserManager& user = UserManager::Ins();
        // An account kind absent from the answer leaves its earlier text in place, and
        // CompleteLoadAccountInfo gets true all the same.
        if (info.FacebookInfo) user.facebookInfo = ToJsonText(*info.FacebookInfo);
        if (info.CustomIdInfo) user.customIdInfo = ToJsonText(*info.CustomIdInfo);
        if (info.GoogleInfo) user.googleInfo = ToJsonText(*info.GoogleInfo);
        user.CompleteLoadAccountInfo.Publish(true);
    };
    SendRequest(op::GetAccountInfo{UserManager::Ins().userNumber}, onResult,
                [this](const PlayFabError& error) { _OnError(error); });
}
