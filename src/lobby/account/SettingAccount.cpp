#include "lobby/account/SettingAccount.h"

#include "backend/PlayFabManager.h"
#include "core/identity/GFirebase.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/popup/params/PopupBoxDisconnectionParam.h"
#include "platform/ui/Kit.h"
#include "strings/Settings.h"

namespace {

bool IsLinked(ESettingAccount kind) {
    const UserManager& user = UserManager::Ins();
    if (kind == ESettingAccount::FacebookAccoount) return !user.facebookInfo.empty();
    if (kind == ESettingAccount::GoogleAccount) return !user.googleInfo.empty();
    // To the backend a guest's key is a custom id too, but it is no e-mail account.
    return !user.customIdInfo.empty() && PlayFabManager::AuthType() != EAuthType::GuestAuth;
}

void AskForProof() {
    if (PlayFabManager::AuthType() == EAuthType::FirebaseAuth) {
        PopupBox::Ins().Show(PopupBoxType::PopupBoxEmailSigninCheck, MakeParam(PopupCanvasType::Popup_Middle, true));
        return;
    }
    const auto param = MakeParam<PopupBoxDisconnectionParam>(PopupCanvasType::Popup_Middle, true);
    param->disconnectionType = EDisconnectionType::DisconnectGoogle;
    param->desc = Str::DeleteAccountCodePrompt;
    PopupBox::Ins().Show(PopupBoxType::PopupBoxDisconnection, param);
}

}  // namespace

void SettingAccount::Build() {
    ui::Content(
        *this,
        ui::Column({
                       ui::Body(Str::SettingsLinkHint).Muted().FillX().Height(84),
                       BuildRow(ESettingAccount::CustomIdAccount, "UI/Icon/Mail", Str::SettingsEmail, "btLinkEmail"),
                       BuildRow(ESettingAccount::FacebookAccoount, "UI/Icon/Account", "Facebook", "btLinkFacebook"),
                       BuildRow(ESettingAccount::GoogleAccount, "UI/Icon/Play", "Google", "btLinkGoogle"),
                       ui::Spacer(),
                       ui::Button(Str::SettingsDeleteAccount)
                           .Tone(Tone::Red)
                           .Name("btDelete")
                           .OnClick(this, &SettingAccount::OnclickDelete),
                   })
            .Gap(12));
}

ui::Node SettingAccount::BuildRow(ESettingAccount kind, Sprite icon, ui::Text name, std::string buttonName) {
    UISettingAccount& row = settingAccounts.emplace_back(UISettingAccount{kind});
    const ui::ButtonNode button = ui::Button(row.btLink).Caption(row.txLinkUnlink).Small().Width(240);
    if (kind == ESettingAccount::FacebookAccoount) button.OnClick(this, OnClickFacebookLink);
    if (kind == ESettingAccount::CustomIdAccount) button.OnClick(this, OnClickCustomIdLink);
    const ui::Node content =
        ui::Row({ui::Icon(icon, 72), ui::Label(std::move(name)).Left().Grow(), button.Name(std::move(buttonName))});
    return ui::Tile({content.Fill()}).FillX().Height(126);
}

void SettingAccount::OnStart() {
    UserManager::Ins().CompleteLoadAccountInfo.Subscribe(this, &SettingAccount::ShowLinks);
    ShowLinks();
}

void SettingAccount::ShowLinks() const {
    for (const UISettingAccount& row : settingAccounts) {
        const bool linked = IsLinked(row.settingAccount);
        row.btLink->SetInteractable(!linked);
        row.txLinkUnlink->SetText(linked ? Str::AccountLinkedButton : Str::AccountLinkButton);
    }
}

void SettingAccount::OnClickFacebookLink() {
    GFirebase::Ins().OnCickFacebookLink.Publish(true);
}

void SettingAccount::OnClickCustomIdLink() {
    GFirebase::Ins().OnCickCustomIdLink.Publish(true);
}

void SettingAccount::OnclickDelete() {
    Dialogs::Question(Str::DeleteAccountQuestion)->subjectYes.Subscribe(this, AskForProof);
}
