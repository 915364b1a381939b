#pragma once

#include "core/list/ListView.h"
#include "core/popup/PopupBoxBase.h"
#include "economy/slime/NFTSlimeStat.h"
#include "economy/slime/UiSlimeDetailInfo.h"
#include "strings/Nft.h"

class PopupBoxSlimeCollection;

// One slime of the grid; a tap selects it.
class UICollectSlimeSlot : public Component {
public:
    void Build();
    void InitSmileData(const NFTData& nftData);
    void InitData(const NFTData& nftData) { InitSmileData(nftData); }
    void OnClickSlime();

    Ref<PopupBoxSlimeCollection> collection;

private:
    WIDGET(SlimeImageSet, slimeImg);
    WIDGET(Label, txSerial);
    std::optional<NFTData> _nftData;
};

struct CollectSlimeListScrollView : ListView<NFTData, UICollectSlimeSlot> {
    CollectSlimeListScrollView()
        : ListView(
              {.cellSize = {kAuto, 230}, .columns = 4, .spacing = {14, 14}, .emptyText = Str::NftCollectionNoMatch}) {}
    void UpdateList(std::vector<NFTData> list) { SetItems(std::move(list)); }
};

// A class toggle of the collection.
struct ColorTg {
    PNFTSlimeClass color = PNFTSlimeClass::None;
    Ref<Toggle> tgColor;
};

// The NFT slimes in the player's linked wallet: a grid that can be narrowed by class, the selected slime's picture,
// serial, skill and stats, its full panel, and the token balance. The list is made from the wallet's serials and the
// "NFTMetaData" table. An empty wallet, no wallet or a failed answer shows the empty state.
class PopupBoxSlimeCollection : public PopupBoxBase {
public:
    void Build() override;
    void OnStart() override;
    bool TakeBackKey() override { return slimeInfo && HideIfShown(*slimeInfo); }

    void OnClickGetTokenBalance();
    void OnClickDetail();
    void OnClickClose() { CloseSelf(); }
    void Select(const NFTData& data);

private:
    void GetSellList();
    void EmptySlime(bool empty);
    void InitSlimeSlot();
    void OnSerials(bool success);
    void OnSlimeList(const std::vector<NFTData>& list);
    // Rebuilds the grid from all toggles; a grid left empty keeps the slime selected before.
    void Refilter();

    WIDGET(SlimeImageSet, ImgSlime);
    WIDGET(Label, txUID);
    WIDGET(Label, txSkillDes);
    WIDGET(NFTSlimeStat, stats);
    WIDGET(CollectSlimeListScrollView, collectSlimeList);
    WIDGET(GameObject, objEmpty);
    WIDGET(GameObject, objGrid);
    WIDGET(GameObject, objDetail);
    WIDGET(Label, txVemotoken);
    WIDGET(GameObject, imgUID);
    WIDGET(GameObject, dontTouchPanel);
    WIDGET(GameObject, objWaiting);
    WIDGET(UiSlimeDetailInfo, slimeInfo);
    std::vector<NFTData> sellTodayList;
    std::vector<ColorTg> colorToggle;
    std::vector<NFTData> filterList;
    std::optional<NFTData> curData;
    bool detailInfoCheck = false;
};
