#pragma once

#include "core/popup/PopupBoxBase.h"
#include "core/popup/params/PopupBoxDisconnectionParam.h"

// Has the player copy a random code before the wallet is unlinked or the account is deleted.
class PopupBoxDisconnection : public PopupWith<PopupBoxDisconnectionParam> {
public:
    void Build() override;
    void OnStart() override;

private:
    void OnClickInputTextConfirm();
    void DisconnectionWallet();
    // Tells the player when the typed code is wrong.
    bool CheckCode() const;
    void OnClickClose() { CloseSelf(); }

    WIDGET(Label, title);
    WIDGET(Label, txDesc);
    WIDGET(Label, txRandom);
    WIDGET(InputField, IpRandom);
    std::string resultString;
};
