#include <gmock/gmock.h>

#include "lobby/roulette/DrawRules.h"
#include "strings/Draws.h"
#include "strings/Server.h"

namespace {

using namespace DrawRules;

TEST(DrawRules, TheWheelStopsInsideThePieceOfItsIndex) {
    for (const int pieces : {2, 7, 10, 12, 36}) {
        const float angle = PieceAngle(pieces);
        const float limit = StopJitterLimit(angle);
        for (int index = 0; index < pieces; ++index) {
            for (const float jitter : {-limit, 0.f, limit}) {
                const float stop = StopAngle(angle, index, 3, jitter);
                EXPECT_EQ(PieceAt(stop, angle, pieces), index) << pieces << " pieces, index " << index;
                EXPECT_GE(stop - angle * float(index), 2160 - limit);
            }
        }
    }
    // Whole degrees, so seven pieces leave a gap before the first.
    EXPECT_EQ(PieceAngle(10), 36);
    EXPECT_EQ(PieceAngle(7), 51);
    EXPECT_EQ(PieceAngle(0), 0);
    EXPECT_EQ(PieceAt(0, 0, 0), -1);
    // Whole turns either way change nothing.
    EXPECT_EQ(PieceAt(-360 - 36, 36, 10), 9);
    EXPECT_EQ(PieceAt(720 + 17, 36, 10), 0);
    EXPECT_EQ(PieceAt(720 + 19, 36, 10), 1);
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
