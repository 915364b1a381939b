#pragma once

#include "platform/base/DateTime.h"
#include "platform/ui/Kit.h"

// The time left in the sale window as days, hours and minutes, two digits each, on dark tiles; in the break between
// two sales, the time until the next one opens. The count moves once a minute of game time, so it stands still under a
// loading popup; when it runs out the sale counts as over. A fresh read of the sale window starts it over.
class SaleCountdown : public Component {
public:
    // The market keeps the player's copy of the time left up to date; cards only read it.
    // A compact countdown leaves out the names of the units.
    explicit SaleCountdown(bool keepsPlayerState = false, float digitHeight = 66, bool compact = false)
        : keepsPlayerState_(keepsPlayerState), digitHeight_(digitHeight), compact_(compact) {}

    void Build();
    // Starts over from the player's time left.
    void Restart();
    void TimeUpdate();
    TimeSpan TimeLeft() const { return timeCheck; }

    void OnCreate() override;
    void OnEnable() override { Restart(); }
    void OnFrame() override;

private:
    bool keepsPlayerState_;
    float digitHeight_;
    bool compact_;
    bool inBreak_ = false;
    TimeSpan timeCheck;
    float timer = 0;
    WIDGET(Label, txDays);
    WIDGET(Label, txDays1);
    WIDGET(Label, txHours);
    WIDGET(Label, txHours1);
    WIDGET(Label, txMinutes);
    WIDGET(Label, txMinutes1);
};
