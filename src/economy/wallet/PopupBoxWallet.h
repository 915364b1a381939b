#pragma once

#include "core/popup/PopupBoxBase.h"
#include "platform/base/SubscriptionGroup.h"

// Registers a wallet account id typed by hand, after the player has confirmed it.
class PopupBoxWallet : public PopupBoxBase {
public:
    void Build() override;
    void OnStart() override;

    void OnClickInputOk();

    // What is wrong with a typed id: a blank, or other than two points. Empty when it may be registered.
    static std::string FormatProblem(const std::string& accountId);

private:
    void OnClickAccountLinkList();
    void OnClickClose() { CloseSelf(); }
    void Register(const std::string& accountId);
    void OnRegistered(bool success);

    WIDGET(InputField, inputFieldAccountID);
    Ref<GameObject> objpopupBoxLoading;
    SubscriptionGroup yesnoParam;
};
