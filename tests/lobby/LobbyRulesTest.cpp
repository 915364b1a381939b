/*
 * Checks two lobby rules with fixed clock values: when the schedule blocks the start of a run, and
 * how many days a boost still has.
 */
#include <gmock/gmock.h>

#include "lobby/hub/LobbyRules.h"

namespace {

TEST(LobbyRules, TheBanWindowIncludesItsEndsAndTheKickWindowDoesNot) {
    const ManageData schedule{"2026-01-05 10:00", "2026-01-05 11:00", "2026-01-05 14:00", "2026-01-05 15:00"};
    // The table is written nine hours ahead of UTC.
    const DateTime midnight = DateTime(2026, 1, 5).AddHours(-9);
    // Hours after the table's midnight: 9.99 is 09:59:24, just before the ban, and 11.01 is
    // 11:00:36, just after it.
    const std::pair<double, bool> cases[] = {{9.99, false}, {10, true},   {11, true}, {11.01, false},
                                             {14, false},   {14.5, true}, {15, false}};
    for (const auto& [hour, blocked] : cases) {
        EXPECT_EQ(IsStartBlocked(schedule, midnight.AddHours(hour)), blocked) << hour;
    }
    EXPECT_FALSE(IsStartBlocked({"soon", "", "?", "never"}, midnight));
}

TEST(LobbyRules, BoostsCountCalendarDays) {
    const DateTime now(2026, 1, 5, 23);
    const auto daysLeft = [&](std::string name, std::optional<DateTime> end) {
        return BoostDaysLeft({{.DisplayName = std::move(name), .Expiration = end}}, EBuffName::orichalcumboost, now);
    };
    // From 23:00, two hours reach the next date and give 1, while 30 minutes stay on the same date
    // and give 0.
    EXPECT_EQ(daysLeft("433", now.AddHours(2)), 1);
    EXPECT_EQ(daysLeft("433", now.AddMinutes(30)), 0);
    EXPECT_EQ(daysLeft("Boost 4331", now.AddDays(7)), 7);
    EXPECT_EQ(daysLeft("446", now.AddDays(7)), 0);
    EXPECT_EQ(daysLeft("433", std::nullopt), 0);
}

}  // namespace
