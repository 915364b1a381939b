#pragma once

#include <functional>

#include "core/popup/PopupBoxBase.h"
#include "economy/market/MarketFilters.h"
#include "economy/market/NFTBUY_Effect.h"
#include "economy/market/SaleCountdown.h"
#include "economy/market/UINFTSlimeLimited.h"
#include "economy/market/objTabControl.h"

// The NFT market: today's sale with its filters and sort, the limited legendary slimes, the time left in the sale and
// the token balance. The lists are built from the serials that the backend reports on sale and the sale range of the
// title data, and are published on the backend client's list subjects, on which the screen itself draws them. From the
// request until two seconds after the lists stand, a touch block keeps the pointer off the screen; it dims the screen
// only while the answer is awaited. An empty or failed answer lifts it at once and shows an empty list.
class PopupBoxSlimeTrade : public PopupBoxBase {
public:
    void Build() override;
    void OnStart() override;
    // The purchase effect ends with a tap, which tells the player that the slime is theirs.
    bool TakeBackKey() override { return objBuyNFTAnim->IsActive(); }
    void Close() override;

    void OnSaleWindow(bool success);
    void GetSellList();
    void OnClickGetTokenBalance();
    void OnClickFilterApply();
    void OnClickFilterReset();
    // 1 grades, 2 classes, 3 breed count, 4 stats: folds that group of the filter panel open or shut.
    void OnclickTabActive(int slimehidenTabList);
    // The sort of the option chosen in the dropdown.
    void Function_Button(int option);
    void OnClickClose() { CloseSelf(); }

    ESort sortSlimeList = ESort::LPrice;

private:
    ui::Node BuildDashboard();
    ui::Node BuildLimited();
    ui::Node BuildMarket();
    ui::Node BuildFilters();
    ui::Node BuildCodex();
    ui::Node BuildTrade();
    void ShowTab(ESlimeMarketButton tab);

    void OnSerials(bool success);
    void OnTodayList(const std::vector<NFTData>& list);
    void OnLimitedList(const std::vector<NFTData>& list);
    void OnBuyAnswer(bool success);
    void OnFinishAnim(bool finished);
    // The lists stand: the dimming ends at once, and the touch block after that many seconds.
    void Unblock(double afterSeconds, std::function<void()> then = {});
    void ShowOnSaleCount();

    WIDGET(NFTMarketSlimeListScrollView, nftMarketSlimeList);
    WIDGET(NFTLimitedSlimeListScrollView, NFTLimitedSlimeList);
    std::vector<Ref<UITradeFilterStatContent>> uiTradeFilterStatContents;
    WIDGET(SlimeClassSelect, SClasSelect);
    WIDGET(SlimeGradeSelect, SGradeSelect);
    WIDGET(objTabControl, tabControl);
    WIDGET(GameObject, objDashboard);
    WIDGET(GameObject, objLimited);
    WIDGET(GameObject, objMarket);
    WIDGET(GameObject, objCodex);
    WIDGET(GameObject, objTrade);
    WIDGET(GameObject, dontTouchPanel);
    WIDGET(GameObject, objWaiting);
    WIDGET(Dropdown, DDmarket);
    WIDGET(Label, txVemotoken);
    WIDGET(Label, txOnSale);
    WIDGET(Label, txSaleClock);
    WIDGET(SaleCountdown, saleClock);
    WIDGET(GameObject, FilterParent);
    WIDGET(GameObject, SlimeLayoutGroup);
    WIDGET(GameObject, ClassLayoutGroup);
    WIDGET(GameObject, BreedLayoutGroup);
    WIDGET(GameObject, StatLayoutGroup);
    WIDGET(GameObject, objBuyNFTAnim);
    std::vector<NFTData> sellTodayList;
    bool checkFirstOpen = true;
    Task unblock_;
};
