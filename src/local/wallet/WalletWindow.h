#pragma once

#include <memory>

#include "local/backend/LocalBackend.h"
#include "local/wallet/Keyring.h"
#include "platform/ui/Kit.h"

namespace local {

// The wallet app's one screen: an account, its practice tokens, and its secrets, which can be copied but never seen.
class WalletWindow : public Component {
public:
    // `dAppUid` is the game's player who asks to attach an account.
    WalletWindow(std::shared_ptr<LocalBackend> backend, Keyring keyring, bool asksToAttach, std::string dAppUid);

    void Build();
    void OnStart() override { ShowAccount(); }
    void Close();

    // The player has let the game have the account of that id, which the wallet's record keeps as an approval.
    Subject<std::string> onAttach;

private:
    ui::Node Account();
    ui::Node CopyRow(const char* buttonName, Sprite icon, StringId caption, std::string WalletAccount::* field);
    ui::Node AttachRequest();
    void ShowAccount();

    WIDGET(Label, txAccountId);
    WIDGET(Label, txBalance);
    WIDGET(Button, btNextAccount);
    WIDGET(Button, btAttach);
    std::shared_ptr<LocalBackend> backend_;
    Keyring keyring_;
    bool asksToAttach_;
    std::string dAppUid_;
};

}  // namespace local
