#pragma once

#include "core/popup/PopupBoxBase.h"
#include "core/popup/params/PopupBoxArenaSlimeRentalParam.h"

// Rents one more slime for the arena. The backend picks it and takes the fee; the party editor lists it next.
class PopupBoxArenaSlimeRental : public PopupWith<PopupBoxArenaSlimeRentalParam> {
public:
    void Build() override;
    void OnStart() override;

private:
    void OnClickRental();
    void OnClickClose() { CloseSelf(); }
    void OnRented(int balance);

    WIDGET(Label, txRent);
    WIDGET(Label, txRentCount);
    WIDGET(Button, btRent);
    Ref<GameObject> loadingobj;
};
