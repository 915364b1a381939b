#pragma once

#include "core/popup/PopupBoxBaseParam.h"
#include "strings/Wallet.h"

// Confirming either the Google or the Facebook kind deletes the account, whatever it is signed in with.
NAMED_ENUM(EDisconnectionType, DisconnectWallet, DisconnectGoogle, DisconnectFacebook, DisconnectFirebase);

struct PopupBoxDisconnectionParam : PopupBoxBaseParam {
    EDisconnectionType disconnectionType = EDisconnectionType::DisconnectWallet;
    StringId desc = Str::WalletUnlinkCodePrompt;
};
