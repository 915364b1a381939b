/*
 * Formats the time from `now` to the following midnight, so 21:30:15 gives "02:29:45".
 */
#include "core/player/TicketRefill.h"

#include "platform/base/Format.h"

std::string RefillCountdown(DateTime now) {
    const TimeSpan left = now.Date().AddDays(1) - now;
    return Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds());
}
