#pragma once

#include "platform/animation/Animator.h"
#include "platform/ui/Label.h"
#include "records/Inventory.h"

// One currency counter of the roulette or the expedition, which count the shown amount towards the balance.
struct GameMoney {
    ECurrency currencyType = ECurrency::OR;
    // Its trigger "Active" is fired when the amount rises.
    Ref<Animator> anim;
    int currencyAmount = 0;
    // The counter has been filled once.
    bool firstCheck = false;
    Ref<Label> txMoney;
};
