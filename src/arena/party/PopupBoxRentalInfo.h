#pragma once

#include "core/popup/PopupBoxBase.h"
#include "core/popup/params/PopupBoxRentalInfoParam.h"

// The time left of one rented slime, with its extension and its return. A rental can be extended only once it has
// run out. The time left is worked out once, when the popup opens.
class PopupBoxRentalInfo : public PopupWith<PopupBoxRentalInfoParam> {
public:
    void Build() override;
    void OnStart() override;

private:
    void OnClickExtendSlimeReq();
    void OnClickDischargeSlime();
    void OnClickClose() { CloseSelf(); }
    void OnAnswer();

    WIDGET(Button, btDischarge);
    WIDGET(Button, btRental);
    WIDGET(Label, txRemainTime);
    WIDGET(Label, txRentalFee);
    WIDGET(GameObject, objRentalNoTouch);
    Ref<GameObject> loadingobj;
};
