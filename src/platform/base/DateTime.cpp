/*
 * Counts whole milliseconds from the start of year 1 and leaves the calendar rules to std::chrono.
 * Spans are limited to the length of the whole range and sums are clamped to its ends, so date
 * arithmetic neither overflows nor throws. Only the constructor rejects values, and `Parse` relies
 * on it to check the fields it has read.
 */
#include "platform/base/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace {

constexpr int64_t kDay = 86'400'000;
// The days from 1 January of year 1 to 1 January 1970.
constexpr int64_t kUnixEpoch = 719'162 * kDay;
// The last millisecond of the year 9999.
constexpr int64_t kLast = 3'652'059 * kDay - 1;

std::chrono::year_month_day Calendar(int64_t milliseconds) {
    // std::chrono counts days from 1970, hence the shift. The count is never negative, so the
    // division rounds down to the start of the day.
    return std::chrono::sys_days(std::chrono::days(milliseconds / kDay - kUnixEpoch / kDay));
}

// Consumes a text from the left.
struct Scanner {
    std::string_view rest;

    bool Skip(std::string_view anyOf) {
        if (rest.empty() || !Contains(anyOf, rest.substr(0, 1))) return false;
        rest.remove_prefix(1);
        return true;
    }
    std::string_view Digits() {
        const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789"));
        rest.remove_prefix(digits.size());
        return digits;
    }
    // A number that cannot be read becomes -1, which lies outside every range the constructor
    // accepts.
    int Number() { return ParseInt(Digits()).value_or(-1); }
    int NumberAfter(std::string_view separators) { return Skip(separators) ? Number() : -1; }
};

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double count) {
    TimeSpan span;
    // Clamped before rounding, because `llround` has no defined result for a value that does not
    // fit. NaN leaves the span at zero.
    if (!std::isnan(count)) span.milliseconds_ = std::llround(std::clamp<double>(count, -kLast, kLast));
    return span;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    // The plain ranges are checked besides `ok()`, since the chrono types hold narrower numbers
    // and could turn a wrong one into a valid date. `ok()` catches days such as 30 February.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59)) {
        throw std::out_of_range("no such date");
    }
    const int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    milliseconds_ = kUnixEpoch + days * kDay + int64_t{(hour * 60 + minute) * 60 + second} * 1000;
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    // Added as doubles, so that an extreme input is clamped instead of overflowing an integer.
    return DateTime() + TimeSpan::FromMilliseconds(double(kUnixEpoch) + double(milliseconds));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner in{Trim(text)};
    const int year = in.Number();
    const int month = in.NumberAfter("-/.");
    const int day = in.NumberAfter("-/.");
    int hour = 0;
    int minute = 0;
    int second = 0;
    // Collects the fraction and the offset, which are applied after the written date has been
    // checked. "2026-01-05T01:00+09:00" gets minus 540 minutes and becomes 16:00 on 4 January.
    TimeSpan correction;
    if (in.Skip("T ")) {
        hour = in.Number();
        minute = in.NumberAfter(":");
        if (in.Skip(":")) second = in.Number();
        if (in.Skip(".")) correction = TimeSpan::FromSeconds(ParseDouble("0." + std::string(in.Digits())).value_or(0));
        // Read before `Skip` consumes the character.
        const int sign = in.rest.starts_with('-') ? -1 : 1;
        if (!in.Skip("Z") && in.Skip("+-")) {
            const int hours = in.Number();
            const int minutes = in.NumberAfter(":");
            // The constructor never sees the offset, so a missing part must be refused here.
            if (hours < 0 || minutes < 0) return std::nullopt;
            correction = correction - TimeSpan::FromMinutes(sign * (hours * 60.0 + minutes));
        }
    }
    // Text left over makes the whole input invalid.
    if (!in.rest.empty()) return std::nullopt;
    try {
        return DateTime(year, month, day, hour, minute, second) + correction;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

int DateTime::Year() const {
    return int(Calendar(milliseconds_).year());
}

int DateTime::Month() const {
    return int(unsigned(Calendar(milliseconds_).month()));
}

int DateTime::Day() const {
    return int(unsigned(Calendar(milliseconds_).day()));
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan::FromMilliseconds(double(milliseconds_ % kDay));
}

int64_t DateTime::UnixMilliseconds() const {
    return milliseconds_ - kUnixEpoch;
}

DateTime DateTime::AddYears(int count) const {
    const int year = int(std::clamp<int64_t>(int64_t{Year()} + count, 1, 9999));
    // A day that the target year lacks becomes the last of its month: 29 February 2024 plus one
    // year gives 28 February 2025.
    const int lastDay = int(unsigned((std::chrono::year(year) / Month() / std::chrono::last).day()));
    return DateTime(year, Month(), std::min(Day(), lastDay)) + TimeOfDay();
}

std::string DateTime::ToString(std::string_view pattern) const {
    constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
    std::string text;
    while (!pattern.empty()) {
        // A run of one repeated character is handled as a unit, and its length sets the zero
        // padding: "M" gives 1 where "MM" gives 01.
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
        const auto padded = [&](int value) { return FormatNumber(value, std::string(run.size(), '0')); };
        switch (run[0]) {
            case 'y': text += padded(run.size() > 2 ? Year() : Year() % 100); break;
            case 'M': text += run.size() > 2 ? kMonths.substr(size_t(Month() - 1) * 3, 3) : padded(Month()); break;
            case 'd': text += padded(Day()); break;
            case 'H': text += padded(Hour()); break;
            // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
            case 'h': text += padded((Hour() + 11) % 12 + 1); break;
            case 'm': text += padded(Minute()); break;
            case 's': text += padded(Second()); break;
            case 'f': text += padded(int(milliseconds_ % 1000)); break;
            default: text += run;
        }
        pattern.remove_prefix(run.size());
    }
    return text;
}

std::string DateTime::ToIso() const {
    // The "Z" is copied as plain text and nothing is converted, so the value must already be in
    // UTC.
    return ToString(milliseconds_ % 1000 == 0 ? "yyyy-MM-ddTHH:mm:ssZ" : "yyyy-MM-ddTHH:mm:ss.fffZ");
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    // Both operands are at most `kLast` in size, so the sum fits long before it is clamped.
    sum.milliseconds_ = std::clamp<int64_t>(milliseconds_ + span.TotalMilliseconds(), 0, kLast);
    return sum;
}
