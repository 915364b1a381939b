#pragma once

#include <vector>

#include "core/Singleton.h"
#include "platform/scene/Routine.h"
#include "records/Nft.h"

// Makes the list items of NFT slimes from their metadata, for the screens that list them.
class NFTLoadManager : public Singleton<NFTLoadManager> {
public:
    // A routine for the caller to run on its own object. It makes an item of each row, waits until every item is done,
    // orders them by serial and publishes them on the backend client's subject for the kind of list: the limited list
    // on `UpdateLegendarySlimeList`, the others on `UpdateSlimeList`. The pictures are drawn from the part ids, so an
    // item is done as soon as it is made.
    static Routine NFTDataAddToList(std::vector<NFTMetaData> nftDataList, ENFTList nftListType);

    // The items of the last list begun, how many it asked for, and whether it is complete.
    std::vector<NFTData> NFTList;
    int demandcount = 0;
    bool LoadOver = false;
};
