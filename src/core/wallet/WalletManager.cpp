/*
 * Opens the wallet app through composed links and works off the answers queued in `deepLinkTypes`.
 * `DeepLinkProcess` reads the oldest query and hands it to the path for an account id or for a
 * transfer. An account id goes to the backend at once, and its outcome is announced after a fixed
 * delay; a transfer's result is published straight away. `FinishQuery` removes the query at the
 * end of the announcement and of the transfer path.
 */
#include "core/wallet/WalletManager.h"

#include "backend/PlayFabManager.h"
#include "core/identity/GFirebase.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/scenes/LoadManager.h"
#include "platform/base/Log.h"
#include "platform/system/Application.h"
#include "platform/system/Settings.h"
#include "strings/Wallet.h"

namespace {

void OpenWalletApp(std::string_view path, std::string_view query) {
    // One link is nested in another, so `query` must come in escaped: otherwise its own & signs
    // would end the inner link early and mix with the outer `apn`.
    Application::OpenUrl(Format("{0}/?link={1}{2}?{3}&apn={4}", Settings::Get("walletLinkService"),
                                Settings::Get("walletService"), path, query, WalletManager::RuvovWalletPackageName()));
}

std::string LastValue(std::string_view text) {
    const size_t sign = text.rfind('=');
    // For example, "accountId=a.b.c" gives "a.b.c". A text without an equals sign is returned
    // whole.
    return std::string(sign == std::string_view::npos ? text : text.substr(sign + 1));
}

}  // namespace

WalletManager::WalletManager() {
    // Keeps the backend's latest answer for `AnnounceLink`, which reads it once the delay is over.
    PlayFabManager::Ins().OnRegisterAccountIdAck.Subscribe(this, [this](bool success) { registered_ = success; });
}

void WalletManager::RefreshWalletLinkString() {
    const UserManager& user = UserManager::Ins();
    const std::string network = user.patchType() == EPatchType::Real ? "" : "useTestnet=1&";
    walletLinkString = UrlEscape(network + "dApp_code=Bloopland&dApp_uid=" + user.userNumber);
}

void WalletManager::OpenWalletLink() const {
    OpenWalletApp("/mobile/profile/attachAccount", walletLinkString);
}

void WalletManager::TransacitionLink() const {
    UserManager::Ins().LoadingSetActive(false);
    OpenWalletApp("/mobile/receiveNFT", transactionLinkString);
}

void WalletManager::RuvovWalletStoreLink() {
    Application::OpenUrl(Settings::Get("walletStoreLink"));
}

const std::string& WalletManager::RuvovWalletPackageName() {
    return Settings::Get("walletPackage");
}

void WalletManager::DeepLinkProcess(EDeepLinkType type) {
    if (deepLinkTypes.empty()) return;
    // This is a copy because the transfer path erases the front entry while its callers still hold
    // the query.
    const std::string query = deepLinkTypes.front();
    if (type == EDeepLinkType::accountId) ProcessAccountId(query);
    if (type == EDeepLinkType::receiveNftSuccess) ProcessTransfer(query);
}

void WalletManager::ProcessAccountId(const std::string& query) {
    (IsActiveScene(SceneType::Login) ? CompleteConnectRuvovWalletInLogin : CompleteConnectRuvovWallet).Publish(true);
    Log::Info("DeepLinkProcess");
    // Cleared before the new request goes out, so that an earlier success is not taken for the
    // answer to this one.
    registered_ = false;
    // The timer starts before the id is checked and sent below, which gives the backend
    // `kLinkSeconds` to answer. The lambda holds its own copy of the query, as this call is long
    // over when it runs.
    if (!UserManager::Ins().IsWalletLinked()) After(kLinkSeconds, [this, query] { AnnounceLink(query); });

    std::string accountId;
    for (const std::string& part : Split(query, '&')) {
        // When several parts carry the key, the last one wins. When none does, the id stays empty
        // and is reported as having an invalid format.
        if (Contains(part, EnumName(EDeepLinkType::accountId))) accountId = LastValue(part);
    }
    DeepLinkAccountCheck(accountId);
}

void WalletManager::DeepLinkAccountCheck(const std::string& accountId) {
    // Blanks are looked for first, so "a.b .c" gets the hint about the blank although it has the
    // two dots of a well-formed id.
    if (Contains(accountId, " ")) {
        Dialogs::Notice("Please remove the blank.");
    } else if (std::ranges::count(accountId, '.') == 2) {
        PlayFabManager::Ins().RegisterAccountIdReq(accountId);
    } else {
        Dialogs::Notice("Invalid AccountID format.");
    }
}

void WalletManager::AnnounceLink(const std::string& query) {
    CompleteConnectRuvovWalletInRoulette.Publish(true);
    CompleteConnectRuvovWalletInTour.Publish(true);
    Log::Info("DeepLinkTypes ? : {0}", query);
    // Without a confirmed registration by now, or with the name check unset, no notice appears,
    // but the query is still finished below.
    if (registered_ && UserManager::Ins().sameDisplaynameCheck) {
        const auto notice = Dialogs::Notice(Str::WalletLinked, {.layer = PopupCanvasType::Popup_Middle});
        if (IsActiveScene(SceneType::Login))
            notice->subjectYes.Subscribe(this, [this] { GotoLobbyInLogin.Publish(true); });
    }
    FinishQuery();
    Log::Info("DeepLinkTypes Count : {0}", deepLinkTypes.size());
}

void WalletManager::ProcessTransfer(const std::string& query) {
    UserManager::Ins().LoadingSetActive(true);
    const std::string flag = LastValue(query);
    Log::Info("DeepLinkTypes ? : {0}", query);
    Log::Info("DeepLink Substring ? : {0}", flag);
    // Only the text after the last equals sign is searched, so a digit elsewhere in the query is
    // not read as the result.
    if (Contains(flag, "1")) {
        CompleteBuyNFT.Publish(1);
    } else if (Contains(flag, "0")) {
        CompleteBuyNFT.Publish(0);
    } else {
        // No screen hears of this answer, so none would close the overlay.
        UserManager::Ins().LoadingSetActive(false);
    }
    FinishQuery();
}

void WalletManager::FinishQuery() {
    // The announcement comes after a delay, and the queue is public, so it may be empty by then.
    if (!deepLinkTypes.empty()) deepLinkTypes.erase(deepLinkTypes.begin());
    GFirebase::Ins().DynamicLinkDelete();
}
