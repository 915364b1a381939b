#pragma once

#include "core/list/ListView.h"
#include "records/Tokens.h"

// One outside guide: its title, and a button that opens its address in the browser.
class UIWalletLink : public Component {
public:
    void Build();
    void InitData(const WalletLink& info);
    void OnClickJoinLink() const;

    // Only web addresses are opened; anything else in the table could start an arbitrary program.
    static bool IsWebAddress(const std::string& url);

    std::string URL;

private:
    WIDGET(Label, txName);
};

class WalletLinkScrollView : public ListView<WalletLink, UIWalletLink> {
public:
    WalletLinkScrollView();

    void UpdateList(std::vector<WalletLink> infos) { SetItems(std::move(infos)); }
};
