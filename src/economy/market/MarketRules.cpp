/*
 * Turns rows of NFT metadata into priced list items, then filters and sorts them. The list
 * builders look up serials in a range and pass the rows to MakeItem, while Apply and ByPrice work
 * on lists already built. Sorting moves positions instead of items, and Picked copies the items
 * out at the end. Nothing here keeps state between calls, and the input lists are left unchanged.
 */
#include "economy/market/MarketRules.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <unordered_map>

#include "platform/base/Lists.h"

namespace MarketRules {

// The row is copied into shared storage, so an item stays valid after the range it came from is
// gone, and copies of the item share that one row.
NFTData MakeItem(const NFTMetaData& row, const std::vector<NFTGradeCost>& costs) {
    const NFTGradeCost* cost = FindBy(costs, &NFTGradeCost::Grade, row.properties.grade);
    return {.nftID = row.properties.uid,
            .metaData = std::make_shared<const NFTMetaData>(row),
            .price = cost ? cost->Cost : 0};
}

namespace {

// The pointer leads into the caller's range and is good only as long as that storage is;
// LimitedList uses it at once to make a copy.
const NFTMetaData* InRange(std::span<const NFTMetaData> range, int serial) {
    const auto found = std::ranges::find(range, serial, [](const NFTMetaData& row) { return row.properties.uid; });
    return found == range.end() ? nullptr : &*found;
}

bool Within(int value, const StatRange& range) {
    return value >= range.min && value <= range.max;
}

bool Passes(const NFTData& item, const Filter& filter) {
    const NFTProperties& nft = item.metaData->properties;
    // The index test must come before the lookup: a grade of 0 gives −1, which the cast to size_t
    // would turn into a huge index. Such an item fails the filter.
    if (!IsIndexOf(filter.grades, nft.grade - 1) || !filter.grades[size_t(nft.grade - 1)]) return false;
    if (!IsIndexOf(filter.classes, nft.property - 1) || !filter.classes[size_t(nft.property - 1)]) return false;
    // An empty list of ranges lets any stats through.
    return std::ranges::all_of(filter.ranges,
                               [&](const StatRange& range) { return Within(nft.stats.Get(range.type), range); });
}

}  // namespace

std::vector<NFTData> SaleList(std::span<const NFTMetaData> range, const std::vector<int>& serials,
                              const std::vector<NFTGradeCost>& costs) {
    // The range holds hundreds of rows, and most of them are on sale.
    std::unordered_map<int, const NFTMetaData*> rows;
    // try_emplace keeps the first row of a repeated uid, the same one that InRange would find. A
    // serial listed twice still gives two items.
    for (const NFTMetaData& row : range) rows.try_emplace(row.properties.uid, &row);
    std::vector<NFTData> list;
    list.reserve(serials.size());
    for (const int serial : serials) {
        if (const auto row = rows.find(serial); row != rows.end()) list.push_back(MakeItem(*row->second, costs));
    }
    return list;
}

std::vector<NFTData> LimitedList(std::span<const NFTMetaData> range, const std::vector<NFTLegendSellList>& legends,
                                 const std::vector<NFTGradeCost>& costs) {
    std::vector<NFTData> list;
    for (const NFTLegendSellList& legend : legends) {
        if (const NFTMetaData* row = InRange(range, legend.SerialNum)) list.push_back(MakeItem(*row, costs));
    }
    return list;
}

namespace {

// The places of the items, sorted stably by the key. Items are copied once, in the end, in this order: sorting the
// items themselves would move every text in them many times over, and the lists hold hundreds.
template <class Key>
void SortStably(std::vector<size_t>& order, const std::vector<NFTData>& list, Key key) {
    const auto keyAt = [&](size_t index) { return std::invoke(key, list[index]); };
    // The lists mostly come in order already.
    if (!std::ranges::is_sorted(order, {}, keyAt)) std::ranges::stable_sort(order, {}, keyAt);
}

std::vector<NFTData> Picked(const std::vector<NFTData>& list, const std::vector<size_t>& order) {
    std::vector<NFTData> picked;
    picked.reserve(order.size());
    for (const size_t index : order) picked.push_back(list[index]);
    return picked;
}

}  // namespace

std::vector<NFTData> ByPrice(const std::vector<NFTData>& list) {
    std::vector<size_t> order(list.size());
    // Starts from the list's own order, which the stable sort keeps among equals: prices 30, 10,
    // 10 turn positions 0, 1, 2 into 1, 2, 0.
    std::iota(order.begin(), order.end(), size_t{0});
    SortStably(order, list, &NFTData::price);
    return Picked(list, order);
}

bool IsOnSale(const std::vector<NFTData>& today, int nftID) {
    return FindBy(today, &NFTData::nftID, nftID) != nullptr;
}

bool Filter::AnyGrade() const {
    return std::ranges::find(grades, true) != grades.end();
}

bool Filter::AnyClass() const {
    return std::ranges::find(classes, true) != classes.end();
}

// At most one of the two lines acts: once the first has filled the classes, a grade is on and the
// second does nothing. With neither side chosen both stay empty, the case that Apply treats as
// unfiltered.
void Filter::Complete() {
    if (AnyGrade() && !AnyClass()) classes.fill(true);
    if (AnyClass() && !AnyGrade()) grades.fill(true);
}

// The filter is taken by value, so completing it does not touch the caller's choices.
std::vector<NFTData> Apply(const std::vector<NFTData>& list, Filter filter, ESort sort) {
    const bool unfiltered = !filter.AnyGrade() && !filter.AnyClass();
    filter.Complete();
    // Filtered first, then sorted stably, which keeps the same order as the other way round.
    std::vector<size_t> order;
    order.reserve(list.size());
    for (size_t index = 0; index < list.size(); ++index) {
        if (unfiltered || Passes(list[index], filter)) order.push_back(index);
    }
    // The price order is the base for all the sorts, so items with the same uid stay cheapest
    // first under LID.
    SortStably(order, list, &NFTData::price);
    const auto uid = [](const NFTData& item) { return item.metaData->properties.uid; };
    switch (sort) {
        case ESort::LPrice: break;
        // Reversing turns ties round as well: A and B at 10 and C at 20 come out as C, B, A.
        case ESort::HPrice: std::ranges::reverse(order); break;
        case ESort::LID: SortStably(order, list, uid); break;
        case ESort::HID:
            SortStably(order, list, uid);
            std::ranges::reverse(order);
            break;
        default: return {};
    }
    return Picked(list, order);
}

StatRange Bounds(const std::vector<GradeStatRange>& grades, ENFTSlimeStatType type) {
    // The seeds are crossed on purpose of the min and max below: a first row from 5 to 20 replaces
    // both, and a second from 10 to 30 then widens the result to 5 to 30.
    StatRange range{type, 10000, 0};
    for (const GradeStatRange& grade : grades) {
        range.min = std::min(range.min, grade.GetStats(type, true));
        range.max = std::max(range.max, grade.GetStats(type, false));
    }
    return range;
}

}  // namespace MarketRules
