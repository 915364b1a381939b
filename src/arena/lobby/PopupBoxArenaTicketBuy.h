#pragma once

#include "core/popup/PopupBoxBase.h"

// Says that a battle needs a ticket, and offers the way to the shop, which leaves the arena.
class PopupBoxArenaTicketBuy : public PopupBoxBase {
public:
    void Build() override;

    void OnClickGoToShop();
    void OnClickClose() { CloseSelf(); }
};
