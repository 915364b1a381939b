/*
 * Runs the settings popup once its widgets are built: it fills them from UserManager, writes
 * changes back, and carries out tutorial replay, log-out and the end of an account deletion.
 * OnStart shows the stored values and opens the Game tab. A volume goes straight through
 * UserManager to AudioManager, while the push switches wait for Close. Log-out and a successful
 * deletion both end in LogoutSet, which leaves for the login scene.
 */
#include "lobby/settings/PopupBoxSetting.h"

#include "backend/PlayFabManager.h"
#include "core/audio/AudioManager.h"
#include "core/identity/GFirebase.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/scenes/LoadManager.h"
#include "lobby/settings/PopupBoxLanguage.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/Scenes.h"
#include "platform/services/FacebookLogin.h"
#include "platform/system/Application.h"
#include "platform/system/Services.h"
#include "strings/Settings.h"

namespace {

constexpr PopupCanvasType kAbove = PopupCanvasType::Popup_Middle;

}  // namespace

void PopupBoxSetting::OnCreate() {
    PlayFabManager::Ins().OnDeleteAccountAck.Subscribe(this, &PopupBoxSetting::OnAccountDeleted);
    PlayFabManager::Ins().GetLinkedAccounts();
}

void PopupBoxSetting::OnStart() {
    _VolumeReflash(PVolumeType::BGM);
    _VolumeReflash(PVolumeType::SFX);
    GFirebase::Ins().OnCickFacebookLink.Subscribe(this, [](bool link) {
        if (link) PlayFabManager::Ins().PlayFabFacebookAuthenticate();
    });
    GFirebase::Ins().OnCickCustomIdLink.Subscribe(this, [](bool link) {
        if (!link) return;
        Log::Info("OnclickCustomLink");
        PopupBox::Ins().Show(PopupBoxType::PopupBoxEmailSignin, MakeParam(kAbove, true));
    });
    txGameVersion->SetText("Game version " + Application::Version());
    // Set from the stored values, since Close compares the switches with them to see what the
    // player changed.
    togPush->SetOn(UserManager::isPushAlert());
    togNightPush->SetOn(UserManager::isPushNightAlert());
    OnClickTab(ESettingTab::Game);
}

void PopupBoxSetting::Close() {
    // Only a switch that differs from the stored value is written, so closing without a change
    // stores nothing.
    if (togPush->IsOn() != UserManager::isPushAlert()) UserManager::SetPushAlert(togPush->IsOn());
    if (togNightPush->IsOn() != UserManager::isPushNightAlert()) UserManager::SetPushNightAlert(togNightPush->IsOn());
}

// The pages share one place in the dialog, so those of the other tabs are switched off as this one
// is switched on.
void PopupBoxSetting::OnClickTab(ESettingTab tab) {
    for (const UISettingTabButton& entry : settingTabButtons) {
        const bool selected = entry.SettingTab == tab;
        entry.btTab->SetSkin(ui::Skin("Button", selected ? Tone::Gold : Tone::Cream));
        entry.settingObj->SetActive(selected);
    }
}

// Shows the stored volume, not the slider's, and has AudioManager take it up. A stored 0.5 reads
// as 50 on the label.
void PopupBoxSetting::_VolumeReflash(PVolumeType type) {
    const bool isMusic = type == PVolumeType::BGM;
    const float volume = isMusic ? UserManager::BGMVolume() : UserManager::SFXVolume();
    (isMusic ? txBGMVolume : txSFXVolume)->SetText(Format("{0:N0}", volume * 100));
    (isMusic ? sliderBGM : sliderSFX)->SetValue(volume, false);
    AudioManager::Ins().VolumeChange();
}

// The value is stored first, because _VolumeReflash reads it back from UserManager.
void PopupBoxSetting::OnSliderValueChange(PVolumeType type) {
    if (type == PVolumeType::BGM) {
        UserManager::SetBGMVolume(sliderBGM->Value());
    } else {
        UserManager::SetSFXVolume(sliderSFX->Value());
    }
    _VolumeReflash(type);
}

void PopupBoxSetting::OnClickLanguge() {
    const auto param = MakeParam<PopupBoxLanguageParam>(kAbove, true);
    // A changed language closes the settings too, as the lobby is about to be loaded again.
    param->subChange.Subscribe(this, &PopupBoxSetting::CloseSelf);
    PopupBox::Ins().Show(PopupBoxType::PopupBoxLanguage, param);
}

void PopupBoxSetting::OnClickTuto() {
    Dialogs::Question(Str::TutorialReplayQuestion, {.layer = kAbove})->subjectYes.Subscribe(this, [this] {
        // Reset before the load so that the tutorial does not start with the data of an earlier
        // run.
        UserManager::Ins().ingameData = {};
        LoadManager::LoadScene(SceneType::Tuto, SceneType::Lobby);
        CloseSelf();
    });
}

void PopupBoxSetting::OnClickPercent() {
    PopupBox::Ins().Show(PopupBoxType::PopupBoxSlimeProbability, MakeParam(kAbove, true));
}

// The caller names the column by member pointer, and the address comes from the first row of the
// table. Nothing opens unless the trimmed text passes IsWebAddress.
void PopupBoxSetting::OpenLink(std::string ConstValue::* link) {
    const std::vector<ConstValue>& rows = TitleTable<ConstValue>();
    const std::string address = rows.empty() ? "" : std::string(Trim(rows.front().*link));
    if (IsWebAddress(address)) Application::OpenUrl(address);
}

void PopupBoxSetting::OnClickSendMail() {
    UserManager::Ins().SendMailOpen();
}

void PopupBoxSetting::OnClickLogout() {
    Dialogs::Question(Str::LogoutQuestion, {.layer = kAbove})->subjectYes.Subscribe(this, &PopupBoxSetting::LogoutSet);
}

void PopupBoxSetting::OnAccountDeleted(bool success) {
    UserManager::Ins().LoadingSetActive(false);
    if (!success) return;
    UserManager::Ins().DeleteAccountCheck = true;
    // Checked before LogoutSet signs the player out. Only this type takes the extra step of
    // deleting the e-mail user; the others go straight to the log-out.
    if (PlayFabManager::AuthType() == EAuthType::FirebaseAuth) return DeleteEmailUser();
    LogoutSet();
}

// The e-mail sign-in of a deleted player, which signed in once more just before. The sign-out that follows clears the
// keys either way; an e-mail user that stays is told at the sign-in screen.
void PopupBoxSetting::DeleteEmailUser() {
    UserManager::Ins().LoadingSetActive(true);
    // The log-out waits in the callback, since the current user must still be signed in to be
    // deleted. A cancelled or failed deletion is logged and noted in deletedEmailUserKept, and the
    // log-out goes on all the same.
    GFirebase::getAuth().DeleteCurrentUser(Bind(this, [this](const AuthResult& result) {
        if (result.status == AuthStatus::Canceled) Log::Error("DeleteAsync was canceled.");
        if (result.status == AuthStatus::Faulted) Log::Error("DeleteAsync encountered an error: {0}", result.error);
        UserManager::Ins().deletedEmailUserKept = result.status != AuthStatus::Succeeded;
        UserManager::Ins().LoadingSetActive(false);
        LogoutSet();
    }));
}

// The login scene is loaded without the loading scene, so the popups are closed here. Signing out of the backend
// signs out of Play Games too.
void PopupBoxSetting::LogoutSet() {
    UserManager::ForgetQuestsSeen();
    UserManager::Ins().signOutCheck = true;
    PlayFabManager::Ins().LogOutPlayFab();
    if (FacebookLogin& facebook = Services::Get<FacebookLogin>(); facebook.IsLoggedIn()) facebook.LogOut();
    // Set by hand because this path does not go through LoadManager::LoadScene.
    LoadManager::beforeScene = SceneType::Lobby;
    Scenes::Load(EnumName(SceneType::Login));
    PopupBox::Ins().AllClose();
}
