#include <cmath>
#include <tuple>

#include <gmock/gmock.h>

#include "lobby/roulette/DrawRules.h"
#include "strings/Draws.h"
#include "strings/Server.h"

namespace {

using namespace DrawRules;

// Every count of pieces that a table could hold, each piece, and both ends and the middle of its range.
TEST(DrawRules, TheWheelStopsInsideThePieceOfItsIndex) {
    for (int pieces = 1; pieces <= 72; ++pieces) {
        const float angle = PieceAngle(pieces);
        for (int index = 0; index < pieces; ++index) {
            const StopRange range = StopRangeOf(angle, index);
            EXPECT_LE(range.low, range.high);
            for (const float stop : {range.low, (range.low + range.high) / 2, range.high}) {
                const float target = StopAngle(stop, 3);
                EXPECT_EQ(PieceAt(target, angle, pieces), index) << pieces << " pieces, index " << index;
                // Clear of the lines on either side of the piece.
                const float apart = std::fabs(stop - angle * float(index));
                EXPECT_LE(apart, angle / 2 - 1) << pieces << " pieces, index " << index;
            }
        }
    }
    // The range is 10 degrees either way wherever that stays inside the piece, wrapping below 0 around the first.
    const std::tuple<int, int, float, float> ranges[] = {{10, 0, -10, 10},         {10, 9, 314, 334}, {7, 6, 296, 316},
                                                         {17, 16, 326.5f, 345.5f}, {2, 1, 170, 190},  {1, 0, -10, 10},
                                                         {20, 3, 46, 62},          {36, 35, 346, 354}};
    for (const auto& [pieces, index, low, high] : ranges) {
        const StopRange range = StopRangeOf(PieceAngle(pieces), index);
        EXPECT_FLOAT_EQ(range.low, low) << pieces << " pieces, index " << index;
        EXPECT_FLOAT_EQ(range.high, high) << pieces << " pieces, index " << index;
    }
    // The first piece and three seconds: between 2194 and 2214 degrees, two turns a second and the pointer's 44.
    EXPECT_FLOAT_EQ(StopAngle(-10, 3), 2194);
    EXPECT_FLOAT_EQ(StopAngle(10, 3), 2214);
    // Whole degrees, so seven pieces leave a gap before the first.
    EXPECT_EQ(PieceAngle(10), 36);
    EXPECT_EQ(PieceAngle(7), 51);
    EXPECT_EQ(PieceAngle(0), 0);
    EXPECT_EQ(PieceAt(0, 0, 0), -1);
    // Whole turns either way change nothing.
    EXPECT_EQ(PieceAt(-360 - 36 + kPointerAngle, 36, 10), 9);
    EXPECT_EQ(PieceAt(720 + 17 + kPointerAngle, 36, 10), 0);
    EXPECT_EQ(PieceAt(720 + 19 + kPointerAngle, 36, 10), 1);
}

TEST(DrawRules, TheBestRankChoosesTheAnimationAndTheCelebration) {
    const std::pair<int, int> animations[] = {{1, 5}, {2, 4}, {3, 3}, {5, 3}, {6, 2}, {9, 2}, {10, 1}, {0, 1}};
    for (const auto& [best, animation] : animations) EXPECT_EQ(TourAnimationRank(best), animation) << best;

    EXPECT_EQ(BestRank({4, 1, 7}), 1);
    EXPECT_EQ(BestRank({}), 0);
    EXPECT_TRUE(TourCelebrates(5));
    EXPECT_FALSE(TourCelebrates(6));
    EXPECT_FALSE(TourCelebrates(0));
    EXPECT_FALSE(RouletteCelebrates({10, 10, 4, 10}));
    EXPECT_TRUE(RouletteCelebrates({10, 3}));
    EXPECT_FALSE(RouletteCelebrates({}));
}

TEST(DrawRules, TheOddsShownAreTheSharesOfTheWeights) {
    EXPECT_EQ(RateText(50, 100), "50%");
    EXPECT_EQ(RateText(5, 100), "5%");
    EXPECT_EQ(RateText(1, 8), "12.5%");
    EXPECT_EQ(RateText(1, 3), "33.33%");
    EXPECT_EQ(RateText(0, 0), "0%");

    const std::vector<RouletteData> rows = {
        {{.Rank = 3, .Rate = 15}}, {{.Rank = 1, .Rate = 50}}, {{.Rank = 3, .Rate = 5}}, {{.Rank = 2, .Rate = 30}}};
    std::vector<int> rates;
    for (const PrizeData& row : ByRank(rows)) rates.push_back(row.Rate);
    EXPECT_THAT(rates, testing::ElementsAre(50, 30, 15, 5));
    EXPECT_EQ(FindPrize(rows, 3)->Rate, 15);
    EXPECT_EQ(FindPrize(rows, 42), nullptr);
}

TEST(DrawRules, ACountThatIsNoneOrCannotBePaidIsRefused) {
    const StringId poor = Str::ServerNotEnoughDarazadezu;
    EXPECT_EQ(RefuseDraw(0, 100, 5000, poor), Str::ServerBadCount);
    EXPECT_EQ(RefuseDraw(-3, 100, 5000, poor), Str::ServerBadCount);
    EXPECT_EQ(RefuseDraw(10, 100, 999, poor), poor);
    EXPECT_EQ(RefuseDraw(2'000'000'000, 100, 5000, poor), poor);
    EXPECT_EQ(RefuseDraw(10, 100, 1000, poor), std::nullopt);
}

}  // namespace
