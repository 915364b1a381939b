#include <gmock/gmock.h>

#include "records/Config.h"

namespace {

// The game sends a player out and the backend refuses what only a kick allows by this one rule.
TEST(Schedule, PlayersAreKickedInsideTheFirstRowsWindowWithItsEnds) {
    const std::vector<ManageData> schedule{
        {.UserKickTimeStart = "2026-01-05 14:00", .UserKickTimeEnd = "2026-01-05 15:00"},
        {.UserKickTimeStart = "2026-01-05 16:00", .UserKickTimeEnd = "2026-01-05 17:00"}};
    // The table is written nine hours ahead of UTC.
    const DateTime midnight = DateTime(2026, 1, 5).AddHours(-9);
    const std::pair<double, bool> cases[] = {{13.99, false}, {14, true},     {14.5, true},
                                             {15, true},     {15.01, false}, {16.5, false}};
    for (const auto& [hour, kicked] : cases) EXPECT_EQ(IsKickTime(schedule, midnight.AddHours(hour)), kicked) << hour;
    EXPECT_FALSE(IsKickTime(schedule, DateTime(2026, 1, 5, 14, 30))) << "the hour read as UTC";
    EXPECT_FALSE(IsKickTime({}, midnight));
    EXPECT_FALSE(
        IsKickTime({{.UserKickTimeStart = "2026-01-05 14:00", .UserKickTimeEnd = "never"}}, midnight.AddHours(14.5)));
}

}  // namespace
