#pragma once

#include "economy/market/SaleCountdown.h"
#include "economy/market/UINFTSlimeFrame.h"

// A card of the limited list: a legendary slime with its price, the time left in the sale, whether it is in stock,
// and a lock while it is not on sale today.
class UINFTSlimeLimited : public NFTCardBase {
public:
    void Build();
    void InitData(const NFTData& item);

private:
    WIDGET(Label, txRemain);
    WIDGET(GameObject, objLock);
    WIDGET(SaleCountdown, countdown);
};

struct NFTLimitedSlimeListScrollView : ListView<NFTData, UINFTSlimeLimited> {
    NFTLimitedSlimeListScrollView()
        : ListView(
              {.cellSize = {310, 430}, .columns = 0, .rows = 1, .spacing = {22, 16}, .emptyText = Str::MarketEmpty}) {}
    void UpdateList(std::vector<NFTData> infos) { SetItems(std::move(infos)); }
};
