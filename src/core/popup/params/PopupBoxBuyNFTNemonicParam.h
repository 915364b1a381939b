#pragma once

#include "core/popup/PopupBoxBaseParam.h"
#include "records/Tokens.h"

NAMED_ENUM(EPrivateKeyInputType, None, DisConnectWallet, GetWorldNFT, BuyNFT);

// What the wallet key is asked for. An exchange out of tokens holds over `privateKeyInputType`.
struct PopupBoxBuyNFTNemonicParam : PopupBoxBaseParam {
    int tokenCount = 0;
    ETokenExchangeType tokenExchangeType = ETokenExchangeType::None;
    EPrivateKeyInputType privateKeyInputType = EPrivateKeyInputType::None;
};
