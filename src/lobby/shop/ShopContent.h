#pragma once

#include "platform/ui/Node.h"
#include "records/Shop.h"

// A sapphire price as a whole number, a store price in dollars.
std::string PriceText(const ShopInfo& row);

// One row of the shop: its picture, name, price and what is left of its limit. A row that is sold out, or locked
// while the player holds tickets, cannot be bought.
class ShopContent : public Component {
public:
    void Build();
    // False when the row is not to be shown: it waits for an earlier row, or a follow-up row has taken its place.
    bool InitData(const ShopInfo& row);
    bool OnBuyCountCheck() const;
    // Purchases left, or -1 for a row without a limit.
    int GetPossibleBuyCount() const;
    const ShopInfo& Row() const { return shopInfo; }

private:
    void OnClickBuy();

    ShopInfo shopInfo;
    WIDGET(Label, txName);
    WIDGET(Image, imgShopIcon);
    WIDGET(Image, imgShopBackGround);
    WIDGET(Button, btBuy);
    WIDGET(Image, imgBtCostIcon);
    WIDGET(Label, txCost);
    WIDGET(GameObject, imgSoldOut);
    WIDGET(Label, txBuyCount);
    WIDGET(GameObject, imgRestrictions);
};
