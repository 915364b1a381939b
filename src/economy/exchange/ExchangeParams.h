#pragma once

#include <optional>

#include "core/popup/PopupBoxBaseParam.h"
#include "records/Tokens.h"

// One direction of the exchange, as the exchange screen hands it to the quantity popup.
struct PopupBoxExchangeTradeParam : PopupBoxBaseParam {
    ETokenExchangeType changeType = ETokenExchangeType::None;
    // Darazadezu for one token; for slime stones into tokens, the day's cap of slime stones.
    int tokenRatio = 0;
    // Percent of the ratio added to the price of a token bought with Darazadezu.
    int tokenTax = 0;
    // What has been exchanged today by everyone: tokens bought with Darazadezu, or slime stones turned into tokens.
    // Empty while the backend has not told it.
    std::optional<int> totalTokenExchangeCount;
};

// A completed exchange: the Darazadezu or slime stones on the one side and the tokens on the other.
struct PopupBoxExcangeSuccessParam : PopupBoxBaseParam {
    int64_t iOriCount = 0;
    int iTokenCount = 0;
    ETokenExchangeType type = ETokenExchangeType::None;
};
