/*
 * Reads title data: table dates, the kick window and texts by language. The text methods return
 * references into their own row, so the row must outlive the result.
 */
#include "records/Config.h"

#include <array>

#include "platform/base/Lists.h"

namespace {

// The columns stand in the order of `ESystemLanguge`.
const std::string& Column(ESystemLanguge language, const std::array<const std::string*, 6>& columns) {
    const int index = int(language) - int(ESystemLanguge::EN);
    // An index outside the columns or an empty text falls back to the first column, English.
    return IsIndexOf(columns, index) && !columns[index]->empty() ? *columns[index] : *columns[0];
}

}  // namespace

DateTime ParseTableDate(std::string_view text) {
    return DateTime::Parse(text).value_or(LongAgo());
}

bool IsKickTime(const std::vector<ManageData>& schedule, DateTime now) {
    if (schedule.empty()) return false;
    // Shifts UTC to the schedule's clock: 20:00 is compared as 05:00 of the next day.
    const DateTime time = now.AddHours(kScheduleOffsetHours);
    return schedule.front().userKickTimeStart() <= time && time <= schedule.front().userKickTimeEnd();
}

const std::string& NotifiData::Text(ESystemLanguge language) const {
    return Column(language, {&NotifiEN, &NotifiID, &NotifiHI, &NotifiCHS, &NotifiCHT, &NotifiTH});
}

const std::string& String::Text(ESystemLanguge language) const {
    return Column(language, {&EN, &ID, &HI, &CHS, &CHT, &TH});
}
