/*
 * Prices tokens in whole numbers and tells when exchanging is closed or cooling down.
 */
#include "records/Tokens.h"

#include <cmath>

#include "platform/base/Math.h"

int TokenInfo::Yield() const {
    return SaturateToInt(double(ExchangeRatio));
}

int TokenInfo::Price() const {
    // At a yield of 50 and a tax of 5, the tax of 2.5 rounds to 2 and the price is 52; at 70, 3.5
    // rounds to 4 and gives 74.
    return SaturateToInt(Yield() + std::nearbyint(double(Yield()) * Tax / 100));
}

bool IsExchangeClosed(DateTime utc) {
    return (utc.Hour() == 11 && utc.Minute() >= 55) || (utc.Hour() == 23 && utc.Minute() >= 45);
}

DateTime ExchangeCoolDownEnd(const PUserInfo& info) {
    constexpr int kCoolDownMinutes = 10;
    return info.tokenExchangeTime.AddMinutes(kCoolDownMinutes);
}
