#pragma once

#include "core/popup/PopupBoxBase.h"
#include "records/Shop.h"

struct PopupBox_ItemInformationParam : PopupBoxBaseParam {
    ShopInfo shopinfo;
};

// Asks before a shop row is bought. Sapphire rows are bought from the backend; rows priced in money are paid for in
// the store first and then recorded.
class PopupBox_ItemInformation : public PopupWith<PopupBox_ItemInformationParam> {
public:
    void Build() override;
    void OnStart() override;

private:
    void OnClickBuy();
    void BuyWithSapphires();
    void BuyInStore();
    void OnClickClose() { CloseSelf(); }

    ShopInfo shopInfo;
    WIDGET(Label, txTitle);
    WIDGET(Label, txDesc);
    WIDGET(Image, imgItem);
    WIDGET(Label, txPrice);
    WIDGET(Image, imgSA);
    WIDGET(Button, btBuy);
};
