/*
 * Works out from plain figures how much may be exchanged and what it costs, and sends nothing
 * itself. The quantity popup fills a Limits with the current balances and asks it about a count.
 * CanStepTo and Max state the same bounds in two forms, and Clamp rests on Max, so a changed bound
 * must be changed in both. AllowanceFor picks the daily row whose count feeds those bounds.
 */
#include "economy/exchange/ExchangeRules.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace ExchangeRules {

// At 12:34:20 this gives 25 minutes and 40 seconds, the time to the next full hour.
std::pair<int, int> TimeUntilOpen(DateTime utc) {
    const int second = utc.Second();
    return {59 - utc.Minute(), second == 0 ? 0 : 60 - second};
}

Allowance AllowanceFor(const std::vector<int>& serials, const std::vector<NFTMetaData>& metadata,
                       const std::vector<ExchangeTokenCount>& table) {
    int bestGrade = 0;
    bool holdsNft = false;
    for (const int serial : serials) {
        if (const NFTMetaData* nft = FindMetaData(metadata, serial)) {
            // The first known grade is taken as it is, and later ones compete with it: grades 2, 5
            // and 3 give 5.
            bestGrade = holdsNft ? std::max(bestGrade, nft->properties.grade) : nft->properties.grade;
            holdsNft = true;
        }
    }
    // Without a known serial this looks for the row of grade 0. A grade that has no row gives a
    // default-made one.
    const auto row = std::ranges::find(table, bestGrade, &ExchangeTokenCount::Grade);
    return {row == table.end() ? ExchangeTokenCount{} : *row, holdsNft};
}

// The marker asks only that some of a day's cap is left; the backend judges the rest.
bool Limits::Allows(int64_t count) const {
    // With 1 left of the cap and 10 slime stones, a count of 3 passes here but not in CanStepTo.
    if (type == ETokenExchangeType::SlimeStoneToToken) return count >= 1 && count <= slimeStones && capLeft >= 1;
    return CanStepTo(count) && (type != ETokenExchangeType::OriToToken || capLeft >= 1);
}

bool Limits::CanStepTo(int64_t count) const {
    if (count < 1) return false;
    switch (type) {
        case ETokenExchangeType::OriToToken: return Darazadezu(count) <= darazadezu && count <= allowanceLeft;
        case ETokenExchangeType::SlimeStoneToToken: return count <= slimeStones && count <= capLeft;
        case ETokenExchangeType::TokenToOri:
        case ETokenExchangeType::TokenToSlimeStone: return count <= tokens;
        case ETokenExchangeType::None: return false;
    }
    return false;
}

int64_t Limits::Max() const {
    int64_t most = 0;
    switch (type) {
        // 1000 Darazadezu at 105 each buys 9 tokens, as 10 would cost 1050; an allowance of 5
        // lowers that to 5. The test of the cost avoids a division by zero.
        case ETokenExchangeType::OriToToken: most = cost > 0 ? std::min(darazadezu / cost, allowanceLeft) : 0; break;
        case ETokenExchangeType::SlimeStoneToToken: most = std::min(slimeStones, capLeft); break;
        case ETokenExchangeType::TokenToOri:
        case ETokenExchangeType::TokenToSlimeStone: most = tokens; break;
        case ETokenExchangeType::None: break;
    }
    // A cap or allowance that is already overdrawn makes the figure negative, which counts as
    // nothing left.
    return std::max<int64_t>(most, 0);
}

int64_t Limits::Clamp(int64_t typed) const {
    // The floor is applied last, so a Max of 0 still gives 1.
    return std::max<int64_t>(std::min(typed, Max()), 1);
}

int64_t Limits::Darazadezu(int64_t count) const {
    if (type != ETokenExchangeType::OriToToken && type != ETokenExchangeType::TokenToOri) return 0;
    // Both factors fit in 32 bits, so the product cannot overflow; larger ones saturate.
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    // Dividing the limit by the cost tests for overflow without multiplying first.
    return cost != 0 && count > kMost / cost ? kMost : count * cost;
}

int64_t ParseCount(const std::string& text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) return text.starts_with('-') ? 1 : std::numeric_limits<int>::max();
    // Parsing stops at the first character that is no digit, so "12a" leaves a rest and gives 1,
    // as does an empty text.
    if (error != std::errc() || end != text.data() + text.size()) return 1;
    return value;
}

}  // namespace ExchangeRules
