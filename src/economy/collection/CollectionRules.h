#pragma once

#include <vector>

#include "records/Nft.h"

// The slimes of a wallet as the collection shows them.
namespace CollectionRules {

// One item for each serial that the table knows, in the wallet's order. The items are made here at once, as the
// market makes its own, rather than by a loader that polls for them frame by frame: the metadata is in the title data
// and the pictures are drawn from the part ids, so there is nothing to wait for.
std::vector<NFTData> WalletSlimes(const std::vector<int>& serials, const std::vector<NFTMetaData>& table,
                                  const std::vector<NFTGradeCost>& costs);
// The slimes of the classes switched on, grouped by class in the order of `classes`, each class in the list's order.
std::vector<NFTData> OfClasses(const std::vector<NFTData>& list, const std::vector<std::pair<int, bool>>& classes);

}  // namespace CollectionRules
