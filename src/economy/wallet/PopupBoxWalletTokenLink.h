#pragma once

#include "core/popup/PopupBoxBase.h"

class WalletLinkScrollView;

// The guides about wallets and tokens, each opened in the browser.
class PopupBoxWalletTokenLink : public PopupBoxBase {
public:
    void Build() override;
    void OnStart() override;

private:
    void OnClickClose() { CloseSelf(); }

    WIDGET(WalletLinkScrollView, walletLinkScrollView);
};
