#pragma once

#include "core/popup/PopupBoxBase.h"
#include "economy/exchange/ExchangeParams.h"

// What a completed exchange paid and what it got.
class PopupBoxExcangeSuccess : public PopupWith<PopupBoxExcangeSuccessParam> {
public:
    void Build() override;
    void OnStart() override;

private:
    void OnClickClose() { CloseSelf(); }

    WIDGET(Image, imgPay);
    WIDGET(Label, txPay);
    WIDGET(Image, imgTake);
    WIDGET(Label, txTake);
};
