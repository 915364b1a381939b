#pragma once

#include <string>

#include "platform/base/Format.h"
#include "platform/base/Record.h"

// OR is Darazadezu, SA sapphire and SS slime stone. Gold exists only inside a run.
NAMED_ENUM(ECurrency, OR, SA, EX, RT, OT, SS);
NAMED_ENUM(EItemClass, None, ticket, mineslot, shop, changewallet, orichalcumboost, infinitemap, slimestone, dividend);
// The number is also the text id of the boost's title, and the display name of the item that grants it contains it.
NAMED_ENUM(EBuffName, None = 0, orichalcumboost = 433, heroslimeboost = 446, mineboost = 478);
NAMED_ENUM(NoticeDot, None, Notice_Mail, Notice_Staking, DailyQuest);

inline std::string ItemIdOf(EItemClass itemClass, int number) {
    return EnumName(itemClass) + "." + std::to_string(number);
}

// The ticket of both the Infinite mode and the arena.
inline std::string TicketItemId() {
    return ItemIdOf(EItemClass::ticket, 1);
}

// "hh:mm:ss" until the backend's next day, when the tickets are refilled.
inline std::string RefillCountdown(DateTime now) {
    const TimeSpan left = now.Date().AddDays(1) - now;
    return Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds());
}

struct BuffOnOff {
    EBuffName buffName = EBuffName::None;
    // Whether the player owns the boost.
    bool buffOnOffCheck = false;
};

struct UserInventoryData {
    int mapID = 0;
    RECORD(UserInventoryData, mapID)
};

struct PUserInventoryData {
    UserInventoryData userInventoryDataList;
};
