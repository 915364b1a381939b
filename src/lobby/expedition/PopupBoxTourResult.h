#pragma once

#include "core/popup/PopupBoxBase.h"

// The finds of the last expedition, best first, with a flash of light when the best is of rank 5 or better. Closing
// it ends the expedition: the ranks are forgotten and the expedition screen under it reads the balances again behind
// its loading popup.
class PopupBoxTourResult : public PopupBoxBase {
public:
    void Build() override;
    void OnStart() override;
    void Close() override;
    // Its OK ends the expedition on the screen under it, which the back key therefore leaves open.
    bool TakeBackKey() override { return true; }

private:
    WIDGET(GameObject, ScrollContent);
    WIDGET(Button, btOk);
    Ref<GameObject> objRouletteContent;
};
