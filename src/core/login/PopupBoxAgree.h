#pragma once

#include "core/popup/PopupBoxBase.h"

struct PopupBoxAgreeParam : PopupBoxBaseParam {
    // Fires when the player agrees.
    Subject<bool> subYes;
};

// Asks a new player to accept the terms and the privacy policy. The only other way out is to quit.
class PopupBoxAgree : public PopupWith<PopupBoxAgreeParam> {
public:
    void Build() override;
    void OnStart() override { ToggleChanged(); }

private:
    ui::Node Consent(ui::Slot<Toggle> toggle, StringId text);
    bool IsAccepted() const { return togTrem->IsOn() && togPolicy->IsOn(); }
    void ToggleChanged() { btAgree->SetInteractable(IsAccepted()); }
    static void OnClickTremView();
    static void OnClickPolicy();
    void OnClickAgree();
    void OnClickQuitGame();

    WIDGET(Toggle, togTrem);
    WIDGET(Toggle, togPolicy);
    WIDGET(Toggle, togPushNight);
    WIDGET(Button, btAgree);
};
