#include "local/wallet/WalletApp.h"

#include "local/wallet/WalletWindow.h"
#include "platform/base/Format.h"
#include "platform/system/Application.h"
#include "platform/system/Settings.h"

namespace local {

WalletApp::WalletApp(std::shared_ptr<LocalBackend> backend, std::shared_ptr<LocalDynamicLinks> links)
    : backend_(std::move(backend)), links_(std::move(links)) {
    Host().KeepAcrossScenes();
    Application::AddUrlHandler([app = Ref(this)](const std::string& url) { return app && app->TakeUrl(url); });
}

void WalletApp::OnFrame() {
    if (!Input::KeyPressed(Key::F2)) return;
    if (window_) {
        window_->Close();
    } else {
        Open(false);
    }
}

bool WalletApp::TakeUrl(const std::string& url) {
    if (!url.starts_with(Settings::Get("walletLinkService") + "/")) return false;
    Open(Contains(url, "/attachAccount?"));
    return true;
}

void WalletApp::Open(bool asksToAttach) {
    if (window_) window_->Close();
    window_ = ui::Root<WalletWindow>("WalletWindow", backend_, Keyring(Application::UserFolder()), asksToAttach);
    window_->onAttach.Subscribe(this, [this](const std::string& accountId) {
        links_->Deliver(Format("{0}/?accountId={1}", Settings::Get("dynamicLinkService"), accountId));
    });
    Application::OnPause().Publish(true);
}

}  // namespace local
