/*
 * Fills a date from a time's year, month and day and compares just those, ignoring the hour.
 */
#include "records/Account.h"

#include "platform/base/Time.h"

DateTime LongAgo() {
    return {1900, 1, 1};
}

NGDate::NGDate() {
    SetData(Time::LocalNow());
}

void NGDate::SetData(DateTime time) {
    year = time.Year();
    month = time.Month();
    day = time.Day();
}

bool NGDate::CompairDate(DateTime time) const {
    return year == time.Year() && month == time.Month() && day == time.Day();
}
