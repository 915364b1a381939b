/*
 * Answers questions about the schedule and the boosts from its arguments alone, so callers pass in
 * the time and the items.
 */
#include "lobby/hub/LobbyRules.h"

#include "platform/base/Format.h"
#include "platform/base/Lists.h"
#include "platform/base/Strings.h"

bool IsStartBlocked(const ManageData& schedule, DateTime now) {
    const DateTime time = now.AddHours(kScheduleOffsetHours);
    // The ban includes both of its end points, the kick neither.
    return (schedule.gameBanTimeStart() <= time && time <= schedule.gameBanTimeEnd()) ||
           (schedule.userKickTimeStart() < time && time < schedule.userKickTimeEnd());
}

const ItemInstance* FindBoostItem(const std::vector<ItemInstance>& items, EBuffName boost) {
    const std::string number = std::to_string(int(boost));
    return FindIf(items, [&](const ItemInstance& item) { return Contains(item.DisplayName, number); });
}

int BoostDaysLeft(const std::vector<ItemInstance>& items, EBuffName boost, DateTime now) {
    const ItemInstance* item = FindBoostItem(items, boost);
    // Only dates count: from 23:50 to an expiry at 00:10 next day is 1, and a past expiry gives 0.
    return item && item->Expiration ? std::max(0, (item->Expiration->Date() - now.Date()).Days()) : 0;
}
