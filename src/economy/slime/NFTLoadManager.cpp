/*
 * Makes list items from metadata rows in the singleton's shared list, sorts them and publishes
 * them. A new call clears that list, so it holds one load at a time.
 */
#include "economy/slime/NFTLoadManager.h"

#include <algorithm>

#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "economy/market/MarketRules.h"
#include "platform/base/Lists.h"

namespace {

constexpr double kPollSeconds = 0.001;

}  // namespace

Routine NFTLoadManager::NFTDataAddToList(std::vector<NFTMetaData> nftDataList, ENFTList nftListType) {
    NFTLoadManager& loader = Ins();
    loader.NFTList.clear();
    loader.demandcount = Count(nftDataList);
    loader.LoadOver = false;
    for (const NFTMetaData& row : nftDataList) {
        NFTData item = MarketRules::MakeItem(row, UserManager::Ins().nftGradeCosts);
        item.isLoadDone = true;
        loader.NFTList.push_back(std::move(item));
    }
    // Every item is marked done above, so the count is full at the first check and the loop does
    // not wait.
    const auto done = [&loader] { return int(std::ranges::count_if(loader.NFTList, &NFTData::isLoadDone)); };
    while (done() < loader.demandcount) co_await RealSeconds(kPollSeconds);
    std::ranges::stable_sort(loader.NFTList, std::less{}, &NFTData::nftID);
    // Set before the publish, so that subscribers already find the list complete.
    loader.LoadOver = true;
    PlayFabManager& backend = PlayFabManager::Ins();
    Subject<std::vector<NFTData>>& subject =
        nftListType == ENFTList::NFTLegendaryList ? backend.UpdateLegendarySlimeList : backend.UpdateSlimeList;
    subject.Publish(loader.NFTList);
}
