#include "lobby/account/PopupBoxEmailSigninCheck.h"

#include "backend/PlayFabManager.h"
#include "core/identity/GFirebase.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "platform/base/Log.h"
#include "strings/Settings.h"

namespace {

// The e-mail user counts as deleted unless the service objects within this time.
constexpr double kDeletionSeconds = 2;

ui::Node Field(Sprite icon, const ui::Node& input) {
    return ui::Row({ui::Icon(icon, 72), input}).Width(800);
}

}  // namespace

void PopupBoxEmailSigninCheck::Build() {
    ui::Dialog(*this, Str::SettingsDeleteAccount,
               {
                   ui::Body(Str::DeleteAccountSignInPrompt).FontSize(34).Width(800),
                   Field("UI/Icon/Mail", ui::InputField(emailInputField, Str::SettingsEmail)),
                   Field("UI/Icon/Lock", ui::InputField(pwInputField, Str::SettingsPassword)),
                   ui::Button(Str::SettingsDeleteAccount)
                       .Tone(Tone::Red)
                       .Name("btConfirm")
                       .OnClick(this, &PopupBoxEmailSigninCheck::OnClickConfirm),
               })
        .Tone(Tone::Red)
        .OnClose(this, &PopupBoxEmailSigninCheck::OnClickClose);
    pwInputField->SetMasked(true);
}

void PopupBoxEmailSigninCheck::OnClickConfirm() {
    dontTouchPanel = Dialogs::Loading();
    GFirebase::getAuth().SignInWithEmailAndPassword(emailInputField->GetText(), pwInputField->GetText(),
                                                    Bind(this, &PopupBoxEmailSigninCheck::OnSignIn));
}

void PopupBoxEmailSigninCheck::OnSignIn(const AuthResult& result) {
    if (result.status == AuthStatus::Faulted) return GiveUp(Format("Error : {0}", result.error));
    if (result.status == AuthStatus::Canceled) return GiveUp("Sign-in canceled");
    if (result.user.userId != PlayFabManager::AuthKey()) return GiveUp(Str::EmailAccountMismatch);
    Run(Delete());
}

Routine PopupBoxEmailSigninCheck::Delete() {
    deletionFailed_ = false;
    GFirebase::getAuth().DeleteCurrentUser(Bind(this, &PopupBoxEmailSigninCheck::OnUserDeleted));
    co_await RealSeconds(kDeletionSeconds);
    if (deletionFailed_) co_return GiveUp(Str::DeleteAccountFailed);

    PlayFabManager::ClearAuthKeys();
    Dialogs::Dismiss(dontTouchPanel);
    UserManager::Ins().LoadingSetActive(true);
    PlayFabManager::Ins().DeleteAccountReq();
    CloseSelf();
}

void PopupBoxEmailSigninCheck::OnUserDeleted(const AuthResult& result) {
    deletionFailed_ = result.status != AuthStatus::Succeeded;
    if (result.status == AuthStatus::Canceled) Log::Error("DeleteAsync was canceled.");
    if (result.status == AuthStatus::Faulted) Log::Error("DeleteAsync encountered an error: {0}", result.error);
}

void PopupBoxEmailSigninCheck::GiveUp(ui::Text message) {
    Dialogs::Dismiss(dontTouchPanel);
    Dialogs::Notice(std::move(message));
}
