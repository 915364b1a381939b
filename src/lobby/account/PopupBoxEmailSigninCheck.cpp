#include "lobby/account/PopupBoxEmailSigninCheck.h"

#include "backend/PlayFabManager.h"
#include "core/identity/GFirebase.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "lobby/account/EmailForm.h"
#include "platform/base/Log.h"
#include "strings/Login.h"
#include "strings/Settings.h"

namespace {

// The e-mail user counts as deleted unless the service objects within this time.
constexpr double kDeletionSeconds = 2;

}  // namespace

void PopupBoxEmailSigninCheck::Build() {
    ui::Dialog(*this, Str::SettingsDeleteAccount,
               {
                   EmailForm::Prompt(Str::DeleteAccountSignInPrompt),
                   EmailForm::Address(emailInputField),
                   EmailForm::Password(pwInputField, Str::EmailPasswordHint),
                   ui::Button(Str::SettingsDeleteAccount)
                       .Tone(Tone::Red)
                       .Name("btConfirm")
                       .OnClick(this, &PopupBoxEmailSigninCheck::OnClickConfirm),
               })
        .Tone(Tone::Red)
        .OnClose(this, &PopupBoxEmailSigninCheck::OnClickClose);
}

void PopupBoxEmailSigninCheck::OnClickConfirm() {
    dontTouchPanel = Dialogs::Loading();
    GFirebase::getAuth().SignInWithEmailAndPassword(emailInputField->GetText(), pwInputField->GetText(),
                                                    Bind(this, &PopupBoxEmailSigninCheck::OnSignIn));
}

// The e-mail user goes first, and with it the keys that sign in with it; the player on the backend follows once the
// service has had its time to object.
void PopupBoxEmailSigninCheck::OnSignIn(const AuthResult& result) {
    if (result.status != AuthStatus::Succeeded) return GiveUp(EmailForm::SignInFailure(result));
    if (result.user.userId != PlayFabManager::AuthKey()) return GiveUp(Str::EmailAccountMismatch);
    if (!GFirebase::getAuth().CurrentUser()) return GiveUp(Str::EmailUserNotDeleted);
    Run(Delete());
}

Routine PopupBoxEmailSigninCheck::Delete() {
    deletionFailed_ = false;
    GFirebase::getAuth().DeleteCurrentUser(Bind(this, &PopupBoxEmailSigninCheck::OnUserDeleted));
    PlayFabManager::ClearAuthKeys();
    co_await RealSeconds(kDeletionSeconds);
    if (deletionFailed_) co_return GiveUp(Str::EmailUserNotDeleted);

    Dialogs::Dismiss(dontTouchPanel);
    UserManager::Ins().LoadingSetActive(true);
    PlayFabManager::Ins().DeleteAccountReq();
    CloseSelf();
}

void PopupBoxEmailSigninCheck::OnUserDeleted(const AuthResult& result) {
    if (result.status == AuthStatus::Canceled) Log::Error("DeleteAsync was canceled.");
    if (result.status == AuthStatus::Faulted) Log::Error("DeleteAsync encountered an error: {0}", result.error);
    if (result.status != AuthStatus::Succeeded) deletionFailed_ = true;
}

void PopupBoxEmailSigninCheck::GiveUp(ui::Text message) {
    Dialogs::Dismiss(dontTouchPanel);
    Dialogs::Notice(std::move(message));
}
