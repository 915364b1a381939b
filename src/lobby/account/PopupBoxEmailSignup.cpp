#include "lobby/account/PopupBoxEmailSignup.h"

#include "core/identity/GFirebase.h"
#include "core/popup/Dialogs.h"
#include "core/util/BusyVeil.h"
#include "lobby/account/EmailForm.h"
#include "strings/Login.h"

namespace {

constexpr int kShortestPassword = 6;
constexpr int kLongestPassword = 16;
constexpr double kStepSeconds = 3;

}  // namespace

void PopupBoxEmailSignup::Build() {
    ui::Dialog(*this, Str::EmailSignUpTitle,
               {
                   EmailForm::Prompt(Str::EmailSignUpPrompt),
                   EmailForm::Address(emailInputField),
                   EmailForm::Password(pwInputField, Str::EmailNewPasswordHint),
                   EmailForm::Password(checkPasswordInput, Str::EmailRepeatPasswordHint),
                   ui::Button(btRegister, Str::EmailSignUpTitle).OnClick(this, &PopupBoxEmailSignup::OnClickRegister),
               })
        .OnClose(this, &PopupBoxEmailSignup::OnClickClose);
    BusyVeil(dontTouchPanel).Into(Host());
}

void PopupBoxEmailSignup::OnClickRegister() {
    const std::string password = pwInputField->GetText();
    const int length = Utf16Length(password);
    if (password != checkPasswordInput->GetText()) return _OnError(Str::PasswordMismatch);
    if (length < kShortestPassword || length > kLongestPassword) return _OnError(Str::PasswordLengthInvalid);

    dontTouchPanel->SetActive(true);
    creationLimit_ = After(kStepSeconds, [this] { _OnError(errorMessage); });
    GFirebase::getAuth().CreateUserWithEmailAndPassword(emailInputField->GetText(), password,
                                                        Bind(this, &PopupBoxEmailSignup::OnCreated));
}

void PopupBoxEmailSignup::OnCreated(const AuthResult& result) {
    if (result.status != AuthStatus::Succeeded) {
        errorMessage = result.status == AuthStatus::Canceled ? "CreateUser was canceled" : result.error;
        return;
    }
    creationLimit_.Stop();
    GFirebase::getAuth().SendEmailVerification(Bind(this, &PopupBoxEmailSignup::OnMailSent));
    After(kStepSeconds, &PopupBoxEmailSignup::ReportMail);
}

void PopupBoxEmailSignup::OnMailSent(const AuthResult& result) {
    emailCheck = result.status == AuthStatus::Succeeded;
    if (!emailCheck) errorMessage = result.error;
}

void PopupBoxEmailSignup::ReportMail() {
    if (!emailCheck) return _OnError(errorMessage);
    CloseSelf();
    _OnError(Str::SignUpMailSent);
}

void PopupBoxEmailSignup::_OnError(ui::Text message) {
    dontTouchPanel->SetActive(false);
    Dialogs::Notice(std::move(message));
}
