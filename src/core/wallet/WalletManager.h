#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/base/Enum.h"
#include "platform/base/Subject.h"

// A member's name is the query key that marks a link of its kind.
NAMED_ENUM(EDeepLinkType, None, accountId, receiveNftSuccess);

// Links the outside wallet to the player's account, by a round trip of deep links through the wallet app.
class WalletManager : public Singleton<WalletManager> {
public:
    // From an answer of the wallet app until its outcome is announced. Screens block touches for as long.
    static constexpr double kLinkSeconds = 5;

    WalletManager();

    // Builds `walletLinkString` for the current player and patch type.
    void RefreshWalletLinkString();
    // Call `GFirebase::DynmicLinkPlus` first, or the answer is lost.
    void OpenWalletLink() const;
    void TransacitionLink() const;
    static void RuvovWalletStoreLink();
    static const std::string& RuvovWalletPackageName();

    // Reads the oldest queued query as an answer of that kind. With an empty queue nothing happens.
    void DeepLinkProcess(EDeepLinkType type);
    // Registers a well-formed id with the backend and tells the player about any other.
    static void DeepLinkAccountCheck(const std::string& accountId);

    // The queries of the two outgoing links, escaped.
    std::string walletLinkString;
    std::string transactionLinkString;
    // The queries of the received links, oldest first.
    std::vector<std::string> deepLinkTypes;

    // An answer has been queued: an account id in the login scene, one in any other scene, a transfer's result.
    Subject<bool> OnDeepLinkInLogin;
    Subject<bool> OnDeepLink;
    Subject<bool> OnDeepLinkForTransferId;
    // An account id is being processed, in the login scene or in any other.
    Subject<bool> CompleteConnectRuvovWalletInLogin;
    Subject<bool> CompleteConnectRuvovWallet;
    // The processing is over, whatever its outcome.
    Subject<bool> CompleteConnectRuvovWalletInRoulette;
    Subject<bool> CompleteConnectRuvovWalletInTour;
    // The backend has made the wallet's account id the player's display name.
    Subject<bool> CompleteConnectRuvovWalletInLobby;
    Subject<bool> CompleteConnectRuvovWalletInExchange;
    // The player has read, in the login scene, that the wallet is linked.
    Subject<bool> GotoLobbyInLogin;
    // The wallet is no longer linked.
    Subject<bool> ResetComplete;
    // 1 when the transfer of an NFT succeeded, 0 when it failed.
    Subject<int> CompleteBuyNFT;

private:
    void ProcessAccountId(const std::string& query);
    void AnnounceLink(const std::string& query);
    void ProcessTransfer(const std::string& query);
    void FinishQuery();

    bool registered_ = false;
};
