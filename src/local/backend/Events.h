#pragma once

// What one feature tells the others through `Call::Emit`; they listen with `Functions::On`.
namespace local {

struct LoggedIn {};

// The player's first request of a UTC day, other than the day on which the account was made.
struct DayStarted {};

struct TicketUsed {
    int ticketsLeft = 0;
};

// A row of the shop was paid for; a listener may still refuse the sale.
struct ShopRowSold {
    int shopId = 0;
};

// An Infinite-mode run was reported and paid.
struct RunFinished {
    int round = 0;
};

}  // namespace local
