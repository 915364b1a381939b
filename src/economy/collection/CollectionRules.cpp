/*
 * Selects rows and slimes for the collection by plain lookups, copying each match into a new list
 * and leaving the inputs as they are.
 */
#include "economy/collection/CollectionRules.h"

namespace CollectionRules {

std::vector<NFTMetaData> WalletRows(const std::vector<int>& serials, const std::vector<NFTMetaData>& table) {
    std::vector<NFTMetaData> rows;
    for (const int serial : serials) {
        // An unknown serial is skipped, so the result can be shorter than the wallet; a serial
        // listed twice gives two rows.
        if (const NFTMetaData* row = FindMetaData(table, serial)) rows.push_back(*row);
    }
    return rows;
}

std::vector<NFTData> OfClasses(const std::vector<NFTData>& list, const std::vector<std::pair<int, bool>>& classes) {
    std::vector<NFTData> shown;
    for (const auto& [slimeClass, on] : classes) {
        if (!on) continue;
        // With classes 1 and 3 on and 2 off, slimes of the classes 3, 2, 1, 3 come out as 1, 3, 3.
        for (const NFTData& item : list) {
            if (item.metaData->properties.property == slimeClass) shown.push_back(item);
        }
    }
    return shown;
}

}  // namespace CollectionRules
