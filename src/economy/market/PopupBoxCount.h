#pragma once

#include "core/popup/PopupBoxBase.h"
#include "platform/base/DateTime.h"

// The wait until the next sale opens, in days, hours, minutes and seconds of game time. Once the count has run out,
// the confirm button asks for the sale window again, and the lobby then opens the market.
class PopupBoxCount : public PopupBoxBase {
public:
    void Build() override;
    void OnStart() override;
    void OnFrame() override;

    void OnclickConfirm();
    void OnClickClose() { CloseSelf(); }

private:
    void Restart();
    void Show();

    WIDGET(Label, txDays);
    WIDGET(Label, txHours);
    WIDGET(Label, txMinutes);
    WIDGET(Label, txseconds);
    WIDGET(Button, btConfirm);
    TimeSpan timeCheck;
    float timer = 0;
};
