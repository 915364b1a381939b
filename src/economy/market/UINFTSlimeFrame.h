#pragma once

#include "core/list/ListView.h"
#include "economy/slime/SlimeImageSet.h"
#include "records/ArenaSlimeInfo.h"
#include "strings/Market.h"

// What the market's cards share: the picture, serial and class plate, and the detail popup that a tap opens with a
// copy of the item.
class NFTCardBase : public Component {
public:
    // A copy, so that nothing the popup does reaches the card's item.
    NFTData nftData() const { return _nftData; }
    void OnClickSlime();

protected:
    ui::Node Picture();
    // The card's frame takes the colour of the item's grade.
    void ShowItem(const NFTData& item);
    static int GradeCost(int grade);

    NFTData _nftData;
    WIDGET(SlimeImageSet, slimeImageSet);
    WIDGET(Label, txNumber);
    WIDGET(Image, imgNumber);
    WIDGET(Image, imgClass);
    WIDGET(Label, txCost);
    Ref<GameObject> card_;
    // The detail popup this card opened, while it is open.
    Ref<GameObject> popupBoxSlimeInfo;
};

// The plate behind a sale card's serial and the outline of the serial, for one class.
struct UIChangeClassInfo {
    ESlimeColor color = ESlimeColor::None;
    Sprite calssImage;
    Color outlineColor;
};

// A card of today's sale: the slime, its serial on the plate of its class, its breed count and its price.
class UINFTSlimeFrame : public NFTCardBase {
public:
    void Build();
    void InitData(const NFTData& item);

private:
    WIDGET(Label, txBreedCount);
    // One for each class.
    std::vector<UIChangeClassInfo> ChangeClassInfo;
};

struct NFTMarketSlimeListScrollView : ListView<NFTData, UINFTSlimeFrame> {
    NFTMarketSlimeListScrollView()
        : ListView({.cellSize = {kAuto, 330}, .columns = 5, .spacing = {16, 16}, .emptyText = Str::MarketEmpty}) {}
    void UpdateList(std::vector<NFTData> infos) { SetItems(std::move(infos)); }
};
