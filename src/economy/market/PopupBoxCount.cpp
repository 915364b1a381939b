/*
 * Counts down to the next sale and, when confirmed at zero, asks the backend for the sale window
 * again. The time left is copied from UserManager on opening and after each successful read, and
 * is then lowered here frame by frame without touching the shared value.
 */
#include "economy/market/PopupBoxCount.h"

#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "platform/animation/Motion.h"
#include "platform/base/Time.h"
#include "strings/Common.h"
#include "strings/Market.h"

namespace {

// The caller's label slot is bound to the number, which Show rewrites later; the unit's name below
// it stays fixed.
ui::Node TimeUnit(ui::Slot<Label> value, StringId name) {
    return ui::Column({ui::DarkPanel({ui::Outlined(value, "0").FontSize(64)}).Size(150, 120),
                       ui::Label(name).Muted().FontSize(26)})
        .Gap(6);
}

}  // namespace

void PopupBoxCount::Build() {
    const ui::Node stall = ui::Icon("UI/Market/Stall", 220);
    Motion::Sway(*stall.object, 3, 3);
    ui::Dialog(*this, Str::MarketNextSaleTitle,
               {
                   stall,
                   ui::Body(Str::MarketNextSaleBody).FillX(),
                   ui::Row({TimeUnit(txDays, Str::MarketDays), TimeUnit(txHours, Str::MarketHours),
                            TimeUnit(txMinutes, Str::MarketMinutes), TimeUnit(txseconds, Str::MarketSeconds)})
                       .Gap(22),
                   ui::Button(btConfirm, Str::Yes).Width(360).OnClick(this, &PopupBoxCount::OnclickConfirm),
               })
        .OnClose(this, &PopupBoxCount::OnClickClose);
}

// The time left is read again on the backend's new day, and the count starts over from it.
void PopupBoxCount::OnStart() {
    UserManager::Ins().OnDayStateRead.Subscribe(this, [this](EDayState part) {
        if (part == EDayState::SaleWindow) Restart();
    });
    PlayFabManager::Ins().OnGetNFTExchangeAck.Subscribe(this, [this](bool success) {
        if (success) Restart();
    });
    Restart();
}

// Clearing the timer as well keeps a part of a second gathered under the old count from shortening
// the new one.
void PopupBoxCount::Restart() {
    timeCheck = UserManager::Ins().timeLeft;
    timer = 0;
    Show();
}

// A long frame can take off several seconds at once: a timer of 2.6 removes two. At zero or below
// the count is pinned to zero and stays there until Restart.
void PopupBoxCount::OnFrame() {
    timer += Time::Delta();
    if (timeCheck <= TimeSpan()) {
        timeCheck = TimeSpan();
    } else if (timer >= 1) {
        // Only whole seconds count; the fraction is dropped with the step.
        timeCheck = timeCheck - TimeSpan::FromSeconds(int(timer));
        timer = 0;
    }
    Show();
}

void PopupBoxCount::Show() {
    // Restart can copy a time that has already passed, and it draws before OnFrame has pinned it,
    // so negative values are cut off here too.
    const TimeSpan left = std::max(timeCheck, TimeSpan());
    txDays->SetText(std::to_string(left.Days()));
    txHours->SetText(std::to_string(left.Hours()));
    txMinutes->SetText(std::to_string(left.Minutes()));
    txseconds->SetText(std::to_string(left.Seconds()));
}

void PopupBoxCount::OnclickConfirm() {
    // Before the count has run out, confirming merely closes the popup.
    if (timeCheck <= TimeSpan()) {
        UserManager::Ins().LoadingSetActive(true);
        PlayFabManager::Ins().GetNFTExchangeReq();
    }
    CloseSelf();
}
