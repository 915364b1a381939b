#pragma once

#include "core/popup/PopupBoxBase.h"
#include "core/popup/params/PopupBoxStakingNemonicParam.h"

// Asks for the wallet's phrase or key and stakes the chosen option with it. A refusal leaves the popup open with what
// was typed, so that the player can mend it and try again.
class PopupBoxStakingNemonic : public PopupWith<PopupBoxStakingNemonicParam> {
public:
    void Build() override;
    void OnStart() override;

    // Exactly one of the two fields is filled.
    bool IsInputCheck() const;

private:
    void OnChangedInputField();
    void OnClickConfirm();
    void OnStakingAnswer(bool success);
    void OnClickClose() { CloseSelf(); }

    WIDGET(Label, txDesc);
    WIDGET(InputField, inputFieldMnemonic);
    WIDGET(InputField, inputFieldPrivateKey);
    WIDGET(Button, btConfirm);
    WIDGET(Label, txBtConfirm);
    // The outline of the confirm caption: blue while the entry can be sent, grey like the disabled button otherwise.
    Color colorBlue = Color::Hex(0x1C5A9E);
    Color colorGray = Color::Hex(0x77728C);
    Ref<GameObject> objPopupBoxLoading;
};
