#pragma once

#include "core/Singleton.h"
#include "platform/base/Subject.h"

// Links the outside wallet to the player's account.
class WalletManager : public Singleton<WalletManager> {
public:
    // The backend has made the wallet's account id the player's display name.
    Subject<bool> CompleteConnectRuvovWalletInLobby;
    Subject<bool> CompleteConnectRuvovWalletInExchange;
    // The wallet is no longer linked.
    Subject<bool> ResetComplete;
};
