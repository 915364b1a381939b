#pragma once

#include <memory>
#include <string>

#include "local/LocalDynamicLinks.h"
#include "local/backend/LocalBackend.h"
#include "platform/scene/Component.h"

namespace local {

class WalletWindow;

// The stand-in for the wallet app. It comes up for the wallet's links, and for F2, which switches to it and back.
class WalletApp : public Component {
public:
    WalletApp(std::shared_ptr<LocalBackend> backend, std::shared_ptr<LocalDynamicLinks> links);

    void OnFrame() override;

private:
    bool TakeUrl(const std::string& url);
    // `dAppUid` names the game's player who asks to attach an account, and is empty when nobody asks.
    void Open(bool asksToAttach, const std::string& dAppUid = "");

    std::shared_ptr<LocalBackend> backend_;
    std::shared_ptr<LocalDynamicLinks> links_;
    Ref<WalletWindow> window_;
};

}  // namespace local
