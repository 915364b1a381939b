#pragma once

#include "core/popup/PopupBoxBase.h"
#include "core/popup/params/PopupBoxVideoParam.h"

// Offers a reward video before a run or a battle.
class PopupBoxVideo : public PopupWith<PopupBoxVideoParam> {
public:
    void Build() override;

private:
    void OnClickAds();
    void OnClickCancel();
    void OnClickClose() { CloseSelf(); }

    WIDGET(Label, txTitle);
    WIDGET(Label, txDesc);
    WIDGET(Label, txConfirm);
    WIDGET(Label, txWatch);
    WIDGET(Button, btCancel);
    WIDGET(Button, btAds);
};
