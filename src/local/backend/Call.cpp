/*
 * Holds the steps that cloud functions share within one player's request: paying with a ticket and
 * starting a new day.
 */
#include "local/backend/Call.h"

namespace local {

Call::Call(const Context& context, std::string playerId, Json parameters)
    : Context(context), player(context, std::move(playerId)), parameters_(std::move(parameters)) {}

ItemInstance Call::UseTicket() {
    // Checked before anything is consumed, so a refusal leaves the player's items as they were and
    // emits no event.
    Require(player.Uses(TicketItemId()) > 0, kNoTicket);
    const ItemInstance ticket = player.Consume(TicketItemId());
    Emit(TicketUsed{ticket.RemainingUses.value_or(0)});
    return ticket;
}

void Call::StartDay() {
    PUserInfo info = player.UserInfo();
    // Only the date counts: with initTime on 4 May at 23:50, a request on 5 May at 00:10 starts a
    // new day. A second one on 5 May returns here, because initTime has been stored by then.
    if (DateTime(info.initTime.year, info.initTime.month, info.initTime.day) >= now.Date()) return;
    info.initTime.SetData(now);
    info.exchangeTokenCount = 0;
    player.SetUserInfo(info);
    player.RefillTickets();
    Emit(DayStarted{});
}

}  // namespace local
