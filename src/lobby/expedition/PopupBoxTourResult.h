#pragma once

#include "core/popup/PopupBoxBase.h"

// The finds of the last expedition, best first, with a flash of light when the best is of rank 5 or better. Closing
// it ends the expedition: the ranks are forgotten and the expedition screen, if the back key has not closed it
// meanwhile, reads the balances again behind its loading popup.
class PopupBoxTourResult : public PopupBoxBase {
public:
    void Build() override;
    void OnStart() override;
    void Close() override;

private:
    WIDGET(GameObject, ScrollContent);
    WIDGET(Button, btOk);
    Ref<GameObject> objRouletteContent;
};
