#include "lobby/account/PopupBoxEmailSigninCheck.h"

#include "backend/PlayFabManager.h"
#include "core/identity/GFirebase.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "lobby/account/EmailForm.h"
#include "strings/Login.h"
#include "strings/Settings.h"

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

// The player goes first: the e-mail user and the keys go only once the backend has deleted the player (the settings
// popup does that), so that a refused deletion leaves the player with an e-mail sign-in and the keys to use it.
void PopupBoxEmailSigninCheck::OnSignIn(const AuthResult& result) {
    if (result.status != AuthStatus::Succeeded) return GiveUp(EmailForm::SignInFailure(result));
    if (result.user.userId != PlayFabManager::AuthKey()) return GiveUp(Str::EmailAccountMismatch);
    if (!GFirebase::getAuth().CurrentUser()) return GiveUp(Str::EmailUserNotDeleted);
    Dialogs::Dismiss(dontTouchPanel);
    UserManager::Ins().LoadingSetActive(true);
    PlayFabManager::Ins().DeleteAccountReq();
    CloseSelf();
}

void PopupBoxEmailSigninCheck::GiveUp(ui::Text message) {
    Dialogs::Dismiss(dontTouchPanel);
    Dialogs::Notice(std::move(message));
}
