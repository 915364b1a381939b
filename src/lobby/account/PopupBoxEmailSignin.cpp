/*
 * Signs a player in with e-mail and password through Firebase and hands the verified user on to
 * PlayFab. SignIn raises the veil and sends the request, and OnSignIn lowers it and chooses
 * between an error notice, HandOver and the offer of another verification mail. The outcome
 * reaches the rest of the program through the events of GFirebase.
 */
#include "lobby/account/PopupBoxEmailSignin.h"

#include "backend/PlayFabManager.h"
#include "core/identity/GFirebase.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/scenes/LoadManager.h"
#include "core/util/BusyVeil.h"
#include "lobby/account/EmailForm.h"
#include "platform/base/Log.h"
#include "strings/Login.h"

namespace {

constexpr double kResendSeconds = 3;

void LogResend(const AuthResult& result) {
    if (result.status == AuthStatus::Succeeded) {
        Log::Info("Email sent successfully.");
    } else {
        Log::Error("SendEmailVerificationAsync encountered an error: {0}", result.error);
    }
}

}  // namespace

void PopupBoxEmailSignin::Build() {
    ui::Dialog(
        *this, Str::EmailSignInTitle,
        {
            EmailForm::Prompt(Str::EmailSignInPrompt),
            EmailForm::Address(emailInputField),
            EmailForm::Password(pwInputField, Str::EmailPasswordHint),
            ui::Row({
                        ui::Button(btRegister, Str::EmailSignUpTitle)
                            .Tone(Tone::Blue)
                            .OnClick(this, &PopupBoxEmailSignin::OnClickRegister),
                        ui::Button(Str::EmailSignInTitle).Name("btSignIn").OnClick(this, &PopupBoxEmailSignin::SignIn),
                    })
                .Gap(36),
        })
        .OnClose(this, &PopupBoxEmailSignin::OnClickClose);
    BusyVeil(dontTouchPanel).Into(Host());
}

void PopupBoxEmailSignin::SignIn() {
    // The veil goes up before the request, so that a second click cannot send another. OnSignIn
    // lowers it first of all, whatever the result.
    dontTouchPanel->SetActive(true);
    GFirebase::getAuth().SignInWithEmailAndPassword(emailInputField->GetText(), pwInputField->GetText(),
                                                    Bind(this, &PopupBoxEmailSignin::OnSignIn));
}

void PopupBoxEmailSignin::OnSignIn(const AuthResult& result) {
    dontTouchPanel->SetActive(false);
    if (result.status != AuthStatus::Succeeded) {
        Dialogs::Notice(EmailForm::SignInFailure(result));
    } else if (result.user.isEmailVerified) {
        HandOver(result.user);
    } else {
        Dialogs::Question(Str::EmailUnverifiedQuestion)
            ->subjectYes.Subscribe(this, &PopupBoxEmailSignin::ResendVerification);
    }
}

void PopupBoxEmailSignin::HandOver(const FirebaseUser& user) {
    UserManager::Ins().LoadingSetActive(true);
    // Type and key are stored before either event goes out, so that subscribers find them set.
    PlayFabManager::SetAuthType(EAuthType::FirebaseAuth);
    PlayFabManager::SetAuthKey(user.userId);
    // In the lobby a different event is published and this method leaves the popup open. In other
    // scenes the popup closes before the event goes out.
    if (IsActiveScene(SceneType::Lobby)) return GFirebase::Ins().OnCustomLinkingAppCenter.Publish(true);
    CloseSelf();
    GFirebase::Ins().OnLinkingAppCenter.Publish(true);
}

void PopupBoxEmailSignin::ResendVerification() {
    dontTouchPanel->SetActive(true);
    // The timer lifts the veil after 3 seconds, independently of the mail request, whose result
    // goes only to LogResend. This also spaces out repeated requests.
    After(kResendSeconds, [this] {
        dontTouchPanel->SetActive(false);
        Dialogs::Notice(Str::VerificationMailResent);
    });
    // The mail goes to the user Firebase currently holds; without one, none is requested.
    if (FirebaseAuth& auth = GFirebase::getAuth(); auth.CurrentUser()) auth.SendEmailVerification(LogResend);
    GFirebase::Ins().OnLinkingAppCenter.Publish(false);
}

void PopupBoxEmailSignin::OnClickRegister() {
    CloseSelf();
    PopupBox::Ins().Show(PopupBoxType::PopupBoxEmailSignup, MakeParam(PopupCanvasType::Popup_Bottom, true));
}
