#pragma once

#include "core/popup/PopupBoxBase.h"

struct PopupBoxRouletteRollParam : PopupBoxBaseParam {
    int spinCount = 0;
    int RouletteSpinFee = 0;
};

// Asks before a spin is paid. Yes sends the spin; however it closes, the roulette's buttons take taps again.
class PopupBoxRouletteRoll : public PopupWith<PopupBoxRouletteRollParam> {
public:
    void Build() override;
    void OnStart() override;
    void Close() override;
    void OnDestroy() override;

private:
    void OnClickConfirm();

    WIDGET(Label, txConfirmText);
    WIDGET(Label, txOri);
    WIDGET(Label, txDesc);
    WIDGET(Button, btYes);
    WIDGET(Button, btNo);
};
