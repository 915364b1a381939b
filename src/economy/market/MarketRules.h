#pragma once

#include <array>
#include <span>
#include <vector>

#include "records/Nft.h"
#include "records/SlimeSort.h"

// The market sorts by the first four orders of `ESort`.
// The tabs of the market.
NAMED_ENUM(ESlimeMarketButton, DashBoard, Limited, Market, Codex, Trade);

// The market's list items: the rules that turn the sale range, the backend's serials and the prices into lists, and
// the filter over them. Prices come from the grade's `NFTGradeCost` row; a grade without one costs 0.
namespace MarketRules {

NFTData MakeItem(const NFTMetaData& row, const std::vector<NFTGradeCost>& costs);
// The items of the range whose serials the backend reports on sale, in the backend's order. A serial outside the
// range is left out.
std::vector<NFTData> SaleList(std::span<const NFTMetaData> range, const std::vector<int>& serials,
                              const std::vector<NFTGradeCost>& costs);
// The legendary items of the range, in the order of `legends`, whether on sale today or not.
std::vector<NFTData> LimitedList(std::span<const NFTMetaData> range, const std::vector<NFTLegendSellList>& legends,
                                 const std::vector<NFTGradeCost>& costs);
// Cheapest first; equal prices keep their order.
std::vector<NFTData> ByPrice(const std::vector<NFTData>& list);
bool IsOnSale(const std::vector<NFTData>& today, int nftID);

struct StatRange {
    ENFTSlimeStatType type = ENFTSlimeStatType::hp;
    int min = 0;
    int max = 0;
};

struct Filter {
    // By grade − 1 and by class − 1.
    std::array<bool, 4> grades{};
    std::array<bool, 6> classes{};
    std::vector<StatRange> ranges;

    bool AnyGrade() const;
    bool AnyClass() const;
    // A grade alone stands for every class, and a class alone for every grade.
    void Complete();
};

// With no grade and no class on, the whole list by price and the ranges unused; otherwise what passes the grade, the
// class and every range, ends included. Then sorted; an order the market does not know gives nothing.
std::vector<NFTData> Apply(const std::vector<NFTData>& list, Filter filter, ESort sort);

// The smallest minimum and the largest maximum of a stat over the grades; 10000 and 0 without rows.
StatRange Bounds(const std::vector<GradeStatRange>& grades, ENFTSlimeStatType type);

}  // namespace MarketRules
