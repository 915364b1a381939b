#pragma once

#include "core/popup/PopupBoxBase.h"
#include "core/popup/params/PopupBoxBuyNFTNemonicParam.h"

// Asks for the wallet's key before tokens leave the wallet: an exchange out of tokens, an NFT purchase or the claim
// of a dividend. It sends or hands on the key and closes at once; the screen that hears the result ends the loading.
class PopupBoxBuyNFTNemonic : public PopupWith<PopupBoxBuyNFTNemonicParam> {
public:
    void Build() override;
    void OnStart() override;

private:
    void OnClickConfirm();
    void OnClickClose() { CloseSelf(); }

    WIDGET(Label, txDesc);
    WIDGET(InputField, inputFieldMnemonic);
    WIDGET(InputField, inputFieldPrivateKey);
    WIDGET(Button, btConfirm);
};
