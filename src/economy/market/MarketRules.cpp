#include "economy/market/MarketRules.h"

#include <algorithm>

#include "platform/base/Lists.h"

namespace MarketRules {

NFTData MakeItem(const NFTMetaData& row, const std::vector<NFTGradeCost>& costs) {
    const NFTGradeCost* cost = FindBy(costs, &NFTGradeCost::Grade, row.properties.grade);
    return {.nftID = row.properties.uid, .metaData = row, .price = cost ? cost->Cost : 0};
}

namespace {

const NFTMetaData* InRange(std::span<const NFTMetaData> range, int serial) {
    const auto found = std::ranges::find(range, serial, [](const NFTMetaData& row) { return row.properties.uid; });
    return found == range.end() ? nullptr : &*found;
}

bool Within(int value, const StatRange& range) {
    return value >= range.min && value <= range.max;
}

bool Passes(const NFTData& item, const Filter& filter) {
    const NFTProperties& nft = item.metaData.properties;
    if (!IsIndexOf(filter.grades, nft.grade - 1) || !filter.grades[size_t(nft.grade - 1)]) return false;
    if (!IsIndexOf(filter.classes, nft.property - 1) || !filter.classes[size_t(nft.property - 1)]) return false;
    return std::ranges::all_of(filter.ranges,
                               [&](const StatRange& range) { return Within(nft.stats.Get(range.type), range); });
}

}  // namespace

std::vector<NFTData> SaleList(std::span<const NFTMetaData> range, const std::vector<int>& serials,
                              const std::vector<NFTGradeCost>& costs) {
    std::vector<NFTData> list;
    for (const int serial : serials) {
        if (const NFTMetaData* row = InRange(range, serial)) list.push_back(MakeItem(*row, costs));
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

std::vector<NFTData> ByPrice(std::vector<NFTData> list) {
    std::ranges::stable_sort(list, {}, &NFTData::price);
    return list;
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

void Filter::Complete() {
    if (AnyGrade() && !AnyClass()) classes.fill(true);
    if (AnyClass() && !AnyGrade()) grades.fill(true);
}

std::vector<NFTData> Apply(const std::vector<NFTData>& list, Filter filter, ESort sort) {
    const bool unfiltered = !filter.AnyGrade() && !filter.AnyClass();
    filter.Complete();
    std::vector<NFTData> shown;
    for (const NFTData& item : ByPrice(list)) {
        if (unfiltered || Passes(item, filter)) shown.push_back(item);
    }
    const auto uid = [](const NFTData& item) { return item.metaData.properties.uid; };
    switch (sort) {
        case ESort::LPrice: break;
        case ESort::HPrice: std::ranges::reverse(shown); break;
        case ESort::LID: std::ranges::stable_sort(shown, {}, uid); break;
        case ESort::HID:
            std::ranges::stable_sort(shown, {}, uid);
            std::ranges::reverse(shown);
            break;
        default: return {};
    }
    return shown;
}

StatRange Bounds(const std::vector<GradeStatRange>& grades, ENFTSlimeStatType type) {
    StatRange range{type, 10000, 0};
    for (const GradeStatRange& grade : grades) {
        range.min = std::min(range.min, grade.GetStats(type, true));
        range.max = std::max(range.max, grade.GetStats(type, false));
    }
    return range;
}

}  // namespace MarketRules
