/*
 * Builds the consent dialog and reports the player's agreement. The terms and privacy toggles
 * together decide whether the agree button can be pressed, and each change of a toggle checks them
 * again. Agreeing stores the choices, publishes subYes and closes the dialog.
 */
#include "core/login/PopupBoxAgree.h"

#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "platform/system/Application.h"
#include "platform/system/Settings.h"
#include "strings/Login.h"

void PopupBoxAgree::Build() {
    // Takes a plain function pointer, so the handlers passed in have to be static.
    const auto viewButton = [this](const char* name, void (*open)()) {
        return ui::Button(Str::TermsRead).Name(name).Tone(Tone::Blue).Small().OnClick(this, open);
    };
    ui::Dialog(
        *this, Str::TermsTitle,
        {
            ui::Row({ui::Icon("UI/Title/Mascot", 140), ui::Body(Str::TermsWelcome).Left().Grow()}).FillX(),
            ui::Inset({
                          Consent(togTrem, Str::TermsOfUseConsent).Add(viewButton("btTremView", OnClickTremView)),
                          ui::Divider(),
                          Consent(togPolicy, Str::TermsPrivacyConsent).Add(viewButton("btPolicy", OnClickPolicy)),
                          ui::Divider(),
                          Consent(togPushNight, Str::TermsNightPushConsent),
                      })
                .Gap(12)
                .FillX(),
            ui::Row({
                        ui::Button(Str::Quit).Name("btQuit").Muted().OnClick(this, &PopupBoxAgree::OnClickQuitGame),
                        ui::Button(btAgree, Str::TermsAgree).OnClick(this, &PopupBoxAgree::OnClickAgree),
                    })
                .Gap(36),
        })
        .Width(1120);
}

ui::Node PopupBoxAgree::Consent(ui::Slot<Toggle> toggle, StringId text) {
    // Returns the row itself, so that Build can add a read button to the consents that have a page
    // to open.
    return ui::Row({ui::Checkbox(toggle, text).Grow().OnChange(this, &PopupBoxAgree::ToggleChanged)})
        .FillX()
        .MinSize(0, 84);
}

void PopupBoxAgree::OnClickTremView() {
    Application::OpenUrl(Settings::Get("termsLink"));
}

void PopupBoxAgree::OnClickPolicy() {
    Application::OpenUrl(Settings::Get("privacyLink"));
}

void PopupBoxAgree::OnClickAgree() {
    if (!IsAccepted()) return;
    // The night push choice is optional and is stored as it stands. Both settings are written
    // before subYes fires, so that its subscribers already find them.
    UserManager::SetPushNightAlert(togPushNight->IsOn());
    UserManager::SetToSAgree(true);
    param->subYes.Publish(true);
    CloseSelf();
}

void PopupBoxAgree::OnClickQuitGame() {
    // Only the yes is subscribed, so a no leaves the consent dialog waiting as before.
    Dialogs::Question(Str::QuitGameQuestion, {.layer = PopupCanvasType::Popup_Bottom})
        ->subjectYes.Subscribe(this, Application::Quit);
}
