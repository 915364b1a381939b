#include "economy/collection/CollectionRules.h"

#include "economy/market/MarketRules.h"

namespace CollectionRules {

std::vector<NFTData> WalletSlimes(const std::vector<int>& serials, const std::vector<NFTMetaData>& table,
                                  const std::vector<NFTGradeCost>& costs) {
    std::vector<NFTData> list;
    for (const int serial : serials) {
        if (const NFTMetaData* row = FindMetaData(table, serial)) list.push_back(MarketRules::MakeItem(*row, costs));
    }
    return list;
}

std::vector<NFTData> OfClasses(const std::vector<NFTData>& list, const std::vector<std::pair<int, bool>>& classes) {
    std::vector<NFTData> shown;
    for (const auto& [slimeClass, on] : classes) {
        if (!on) continue;
        for (const NFTData& item : list) {
            if (item.metaData->properties.property == slimeClass) shown.push_back(item);
        }
    }
    return shown;
}

}  // namespace CollectionRules
