/*
 * Counts the sale window, or the break between sales, down on three pairs of digits. Restart takes
 * the time over from UserManager, TimeUpdate writes it to the labels, and OnFrame gathers frame
 * time and steps the count. A successful exchange reply or a fresh sale window calls Restart, as
 * does enabling.
 */
#include "economy/market/SaleCountdown.h"

#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "platform/base/Time.h"
#include "strings/Market.h"

namespace {

constexpr float kStepSeconds = 60;

ui::Node Digits(ui::Slot<Label> tens, ui::Slot<Label> units, ui::Text unit, float height, bool compact) {
    const auto digit = [height](ui::Slot<Label> slot) {
        return ui::Stack({ui::Outlined(slot, "0").FontSize(height * 0.6f).Margin(0, 0, 0, height * 0.08f)})
            .Background("UI/Kit/DarkPanel")
            .Size(height * 0.8f, height);
    };
    const ui::Node name = ui::Label(std::move(unit)).Muted().FontSize(22);
    return ui::Column({ui::Row({digit(tens), digit(units)}).Gap(4), compact ? name.Hidden() : name}).Gap(2);
}

}  // namespace

void SaleCountdown::Build() {
    // The clock icon stands in for the hidden unit names, so it shows only in a compact countdown.
    const ui::Node clock = ui::Icon("UI/Icon/Clock", digitHeight_ * 0.8f);
    ui::Content(*this, ui::Row({
                                   compact_ ? clock : clock.Hidden(),
                                   Digits(txDays, txDays1, Str::MarketDays, digitHeight_, compact_),
                                   Digits(txHours, txHours1, Str::MarketHours, digitHeight_, compact_),
                                   Digits(txMinutes, txMinutes1, Str::MarketMinutes, digitHeight_, compact_),
                               })
                           .Gap(14));
}

void SaleCountdown::OnCreate() {
    PlayFabManager::Ins().OnGetNFTExchangeAck.Subscribe(this, [this](bool success) {
        if (success) Restart();
    });
    UserManager::Ins().OnDayStateRead.Subscribe(this, [this](EDayState part) {
        if (part == EDayState::SaleWindow) Restart();
    });
}

void SaleCountdown::Restart() {
    const UserManager& user = UserManager::Ins();
    timer = 0;
    // A break still running wins over the sale's own time, so sellTimeLeft counts only once
    // timeLeft is zero or less.
    inBreak_ = user.timeLeft > TimeSpan();
    timeCheck = inBreak_ ? user.timeLeft : user.sellTimeLeft;
    TimeUpdate();
}

// Negative parts show as 0; 1 day, 5 hours and 42 minutes reads 01 05 42.
void SaleCountdown::TimeUpdate() {
    const auto write = [](Label& tens, Label& units, int value) {
        tens.SetText(std::to_string(value / 10));
        units.SetText(std::to_string(value % 10));
    };
    write(*txDays, *txDays1, std::max(0, timeCheck.Days()));
    write(*txHours, *txHours1, std::max(0, timeCheck.Hours()));
    write(*txMinutes, *txMinutes1, std::max(0, timeCheck.Minutes()));
}

void SaleCountdown::OnFrame() {
    UserManager& user = UserManager::Ins();
    timer += Time::Delta();
    // A step can overshoot: 30 seconds less 60 leaves minus 30, which is set to zero here on the
    // next frame.
    if (timeCheck <= TimeSpan()) {
        timeCheck = TimeSpan();
        user.sellTimeCheck = false;
        return;
    }
    if (timer < kStepSeconds) return;
    // The fraction of a second is carried over, so that the count keeps time with the clock whatever the frames.
    const int seconds = int(timer);
    timeCheck = timeCheck - TimeSpan::FromSeconds(seconds);
    TimeUpdate();
    // In a break timeCheck holds the time until the next sale, which must not overwrite the
    // player's sale time.
    if (keepsPlayerState_ && !inBreak_) user.sellTimeLeft = timeCheck;
    timer -= float(seconds);
}
