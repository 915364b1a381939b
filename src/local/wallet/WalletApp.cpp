#include "local/wallet/WalletApp.h"

#include "local/wallet/WalletWindow.h"
#include "platform/base/Format.h"
#include "platform/system/Application.h"
#include "platform/system/Settings.h"

namespace local {
namespace {

// The attach link carries the game's query escaped inside its own.
std::string DAppUidOf(const std::string& url) {
    const std::string query = UrlUnescape(url);
    constexpr std::string_view kKey = "dApp_uid=";
    const size_t start = query.find(kKey);
    if (start == std::string::npos) return "";
    const size_t end = query.find('&', start);
    return query.substr(start + kKey.size(), end == std::string::npos ? end : end - start - kKey.size());
}

}  // namespace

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
    const bool asksToAttach = Contains(url, "/attachAccount?");
    Open(asksToAttach, asksToAttach ? DAppUidOf(url) : "");
    return true;
}

void WalletApp::Open(bool asksToAttach, const std::string& dAppUid) {
    if (window_) window_->Close();
    window_ =
        ui::Root<WalletWindow>("WalletWindow", backend_, Keyring(Application::UserFolder()), asksToAttach, dAppUid);
    window_->onAttach.Subscribe(this, [this](const std::string& accountId) {
        links_->Deliver(Format("{0}/?accountId={1}", Settings::Get("dynamicLinkService"), accountId));
    });
    Application::OnPause().Publish(true);
}

}  // namespace local
