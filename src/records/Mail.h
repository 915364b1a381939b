#pragma once

#include <string_view>

#include "platform/base/Strings.h"

// The mail that is worth one NFT slime.
inline constexpr std::string_view kDividendMailId = "qv.dividend";

// The ticket that pays for a change of the linked wallet.
inline constexpr std::string_view kWalletChangeMailId = "qv.changewallet";

// Claimed once the linked wallet has been reset.
inline bool IsWalletChangeMail(std::string_view itemId) {
    return Contains(itemId, "qv.changewallet");
}

// Claimed with the wallet's key.
inline bool IsDividendMail(std::string_view itemId) {
    return Contains(itemId, "dividend");
}
