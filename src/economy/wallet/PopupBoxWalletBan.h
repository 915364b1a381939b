#pragma once

#include "core/popup/PopupBoxBase.h"
#include "core/popup/params/PopupBoxWalletBanParam.h"

// Tells when the present wallet was registered and until when it may not be changed.
class PopupBoxWalletBan : public PopupWith<PopupBoxWalletBanParam> {
public:
    void Build() override;
    void OnStart() override;

    // Published as the notice opens: the registration that a screen waits for has ended there.
    static Subject<>& OnShown();

private:
    void OnClickClose() { CloseSelf(); }

    WIDGET(Label, txDesc);
};
