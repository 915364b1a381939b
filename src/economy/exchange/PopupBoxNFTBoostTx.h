#pragma once

#include "core/popup/PopupBoxBase.h"

// How the best NFT grade in the wallet raises the day's allowance of tokens bought with Darazadezu, and which grade
// the player's wallet holds.
class PopupBoxNFTBoostTx : public PopupBoxBase {
public:
    void Build() override;
    void OnStart() override;

private:
    void OnClickClose() { CloseSelf(); }

    WIDGET(Label, txTop);
    WIDGET(GameObject, objMidTop);
    WIDGET(Image, imgGrade);
    WIDGET(Label, txMid);
    WIDGET(Label, txBot);
    WIDGET(Label, txBonusTitle);
    WIDGET(Label, txLegendary);
    WIDGET(Label, txUnique);
    WIDGET(Label, txRare);
    WIDGET(Label, txNormal);
};
