#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A length of time in whole milliseconds.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    static TimeSpan FromMilliseconds(double count);
    static TimeSpan FromSeconds(double count) { return FromMilliseconds(count * 1000); }
    static TimeSpan FromMinutes(double count) { return FromSeconds(count * 60); }
    static TimeSpan FromHours(double count) { return FromMinutes(count * 60); }
    static TimeSpan FromDays(double count) { return FromHours(count * 24); }

    int64_t TotalMilliseconds() const { return milliseconds_; }
    double TotalSeconds() const { return double(milliseconds_) / 1000; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalMinutes() / 60; }
    double TotalDays() const { return TotalHours() / 24; }

    // The parts as a clock shows them; each has the sign of the span.
    int Days() const { return int(milliseconds_ / 86'400'000); }
    int Hours() const { return int(milliseconds_ / 3'600'000 % 24); }
    int Minutes() const { return int(milliseconds_ / 60'000 % 60); }
    int Seconds() const { return int(milliseconds_ / 1000 % 60); }

    TimeSpan operator+(TimeSpan o) const { return FromMilliseconds(double(milliseconds_ + o.milliseconds_)); }
    TimeSpan operator-(TimeSpan o) const { return FromMilliseconds(double(milliseconds_ - o.milliseconds_)); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t milliseconds_ = 0;
};

// A date and time of day from year 1 (the default) to 9999, without a zone. Arithmetic stops at those bounds.
class DateTime {
public:
    constexpr DateTime() = default;
    // Throws std::out_of_range for a date that the calendar lacks.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    // Reads "2026-01-05", "2026/01/05 09:00" and ISO 8601 texts; an offset is converted to UTC.
    static std::optional<DateTime> Parse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const;
    int64_t UnixMilliseconds() const;

    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    DateTime AddYears(int count) const;

    // Knows yyyy, yy, MMM, MM, M, dd, d, HH, H, hh, mm, ss and fff; everything else is copied.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;
    std::string ToIso() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + (TimeSpan() - span); }
    TimeSpan operator-(DateTime o) const { return TimeSpan::FromMilliseconds(double(milliseconds_ - o.milliseconds_)); }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t milliseconds_ = 0;
};
