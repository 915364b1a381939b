#pragma once

#include <vector>

#include "records/Nft.h"

// The slimes of a wallet as the collection shows them.
namespace CollectionRules {

// The row of each serial that the table knows, in the wallet's order.
std::vector<NFTMetaData> WalletRows(const std::vector<int>& serials, const std::vector<NFTMetaData>& table);
// The slimes of the classes switched on, grouped by class in the order of `classes`, each class in the list's order.
std::vector<NFTData> OfClasses(const std::vector<NFTData>& list, const std::vector<std::pair<int, bool>>& classes);

}  // namespace CollectionRules
