/*
 * Shows a balance and moves it to a new one in real time. A count started by ShowBalance or
 * CountTo ends in Settle, as does the first fill, and Settle is the single place that stores the
 * amount and publishes it.
 */
#include "lobby/roulette/GameMoneyCounter.h"

#include <cmath>

#include "platform/base/Format.h"
#include "platform/base/Time.h"

void GameMoneyCounter::Build() {
    using enum Property;
    const ui::Node pill = ui::Pill("UI/" + EnumName(money.currencyType), money.txMoney).Width(280);
    ui::Content(*this, pill);
    money.txMoney->Host().name = "txMoney";
    money.txMoney->SetText("-");
    const AnimatorGraph bounce(
        {Clip("Idle", 1),
         Clip("Active", 0.35f).Track("", Scale, {{0, 1}, {0.4f, 1.12f}, {1, 1}}, Ease::OutBack).Then("Idle")},
        {Transition::OnTrigger("Active", "Active")});
    money.anim = &Host().Add<Animator>(bounce);
    money.anim->realTime = true;
}

void GameMoneyCounter::ShowBalance(int balance) {
    if (!money.firstCheck) {
        money.firstCheck = true;
        Settle(balance);
    } else if (money.currencyAmount < balance) {
        money.anim->SetTrigger("Active");
        CountTo(balance);
    }
}

void GameMoneyCounter::CountTo(int target) {
    counting_.Stop();
    // `currencyAmount` changes in Settle alone, so a count that replaces a running one starts from
    // the last settled amount: 100 to 200, interrupted at 150, starts again at 100.
    counting_ = Run(Count(float(money.currencyAmount), target));
}

void GameMoneyCounter::Settle(int amount) {
    counting_.Stop();
    money.currencyAmount = amount;
    money.txMoney->SetText(FormatNumber(amount));
    onSettled.Publish(amount);
}

// The count runs in real time, so that it goes on under the loading popup.
Routine GameMoneyCounter::Count(float from, int target) {
    // From 100 to 600 this is 1000 a second.
    const float speed = std::fabs(float(target) - from) / kCountSeconds;
    float value = from;
    const float direction = float(target) > from ? 1.f : -1.f;
    while ((float(target) - value) * direction > 0) {
        value += direction * speed * Time::RealDelta();
        // Leaves before an overshoot is shown; Settle then writes the exact target.
        if ((float(target) - value) * direction <= 0) break;
        money.txMoney->SetText(FormatNumber(int64_t(value)));
        co_await NextFrame();
    }
    Settle(target);
}
