#pragma once

#include <vector>

#include "core/popup/PopupBoxBase.h"
#include "core/popup/params/PopupBoxShopParam.h"

class ShopContent;

// The shop, tab by tab. Rows are reused across tab switches and rebuilt after every purchase answer; the touch block
// lies over the shop from a buy tap until its answer.
class PopupBoxShop : public PopupWith<PopupBoxShopParam> {
public:
    void Build() override;
    void OnStart() override;

    void OnClickTab(PShopTab tab);
    PShopTab CurrentTab() const { return currentTab; }

private:
    struct ShopTabButton {
        PShopTab shopTab{};
        StringId titleStrNum{};
        Ref<Button> btTab;
    };

    void _OnUIReflash();
    void ActiveSlimeJump();
    void OnPurchaseAnswer(bool success);
    void OnClickClose() { CloseSelf(); }

    std::vector<ShopTabButton> shopTabButtons;
    std::vector<Ref<ShopContent>> rows_;
    std::vector<Ref<GameObject>> jumpers_;
    PShopTab currentTab = PShopTab::Best;
    int ticketMaxCount = 5;
    WIDGET(Label, txTitle);
    WIDGET(GameObject, ScrollContent);
    Ref<ScrollArea> scroll_;
    WIDGET(Label, txTicketCount);
    WIDGET(Label, txSappire);
    WIDGET(GameObject, objDontTouchPanel);
};
