#pragma once

#include "lobby/hub/GameMoney.h"
#include "platform/base/Subject.h"
#include "platform/ui/Kit.h"

// A currency pill of the draws' screens. It shows "-" until it is first filled, counts towards a new amount in half a
// second, and bounces when the amount rises.
class GameMoneyCounter : public Component {
public:
    static constexpr float kCountSeconds = 0.5f;

    explicit GameMoneyCounter(ECurrency currency) { money.currencyType = currency; }
    void Build();

    // The first fill shows the balance at once, a rise counts up to it, and a fall is left to `CountTo`.
    void ShowBalance(int balance);
    // Counts from the shown amount to the target, in place of a count under way.
    void CountTo(int target);
    // Shows the amount at once, and stops a count under way.
    void Settle(int amount);

    ECurrency Currency() const { return money.currencyType; }
    int Amount() const { return money.currencyAmount; }
    bool IsFilled() const { return money.firstCheck; }

    // The amount, each time a count ends or `Settle` sets it.
    Subject<int> onSettled;

private:
    Routine Count(float from, int target);

    GameMoney money;
    Task counting_;
};
