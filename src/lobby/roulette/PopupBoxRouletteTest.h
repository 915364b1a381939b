#pragma once

#include "core/popup/PopupBoxBase.h"

// A tool of the internal build: spins the roulette as often as typed, without the wheel's checks. A count that is no
// number, not above 0 or more than the player can pay is refused before anything is sent.
class PopupBoxRouletteTest : public PopupBoxBase {
public:
    void Build() override;
    // The back key closes the tool, not the roulette under it that shows the spins it sends.
    bool TakeBackKey() override {
        CloseSelf();
        return true;
    }

private:
    void OnClickConfirm();

    WIDGET(InputField, inputFieldCount);
    WIDGET(Button, btConfirm);
};
