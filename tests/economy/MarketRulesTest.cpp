/*
 * Checks the market's and the collection's list rules as plain functions on small tables, with no
 * engine or screen. Rows become priced items through SaleList, LimitedList or MakeItem, and are
 * then sorted or filtered. The results are reduced to their serials and compared in order, so a
 * wrong order fails as a missing slime does.
 */
#include "economy/collection/CollectionRules.h"
#include "economy/market/MarketRules.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The uid comes out again as the item's nftID, which is what Serials collects.
NFTMetaData Row(int uid, int grade, int slimeClass = 1, int hp = 100) {
    return {.properties = {.property = slimeClass, .grade = grade, .stats = {.hp = hp}, .uid = uid}};
}

std::vector<int> Serials(const std::vector<NFTData>& list) {
    std::vector<int> serials;
    for (const NFTData& item : list) serials.push_back(item.nftID);
    return serials;
}

// Pairs of grade and price: a slime of grade 2 costs 120.
const std::vector<NFTGradeCost> kCosts{{1, 50}, {2, 120}, {3, 300}, {4, 800}};

TEST(MarketRules, TheSaleRangeIsCutToTheTableAndKeepsTheBackendsOrder) {
    const std::vector<NFTMetaData> table{Row(1, 2), Row(2, 1), Row(3, 1), Row(4, 1)};
    const std::tuple<int, int, std::vector<int>> cases[] = {
        {1, 4, {2, 1, 3}},   // the end is not included
        {2, 99, {4, 2, 3}},  // an end past the table is cut to it
        {-5, 3, {2, 1}},     // so is a start before it
        {9, 12, {}},         // and a range wholly outside is empty
    };
    // Row n has serial n here, so 1 to 4 keeps serials 1, 2 and 3, and the backend's 4, 2, 1, 3,
    // 77 becomes 2, 1, 3. Serial 77 has no row and drops out.
    for (const auto& [start, end, expected] : cases) {
        const auto range = SaleRange(table, ConstValue{.NFTSalesStartNum = start, .NFTSalesEndNum = end});
        EXPECT_EQ(Serials(MarketRules::SaleList(range, {4, 2, 1, 3, 77}, kCosts)), expected) << start << " " << end;
    }
    // Serials 2 and 3 cost 50 each and keep their order; serial 1 costs 120 and goes last.
    const auto priced = MarketRules::ByPrice(MarketRules::SaleList(table, {1, 2, 3}, kCosts));
    EXPECT_THAT(Serials(priced), ElementsAre(2, 3, 1));
    EXPECT_EQ(priced.back().price, 120);
}

TEST(MarketRules, TheLimitedListFollowsTheTitleDataAndSkipsSerialsOutsideTheRange) {
    const std::vector<NFTMetaData> table{Row(5, 4), Row(6, 4), Row(7, 4)};
    // The range holds only serials 5 and 6, so 7 is skipped although it is listed.
    const auto list = MarketRules::LimitedList(std::span(table).first(2), {{6}, {7}, {5}}, kCosts);
    EXPECT_THAT(Serials(list), ElementsAre(6, 5));
    EXPECT_EQ(list.front().price, 800);
}

// By price the list runs 10 (50), then 30, 20, 40 (120 each), then 5 (300).
class MarketFilter : public testing::Test {
protected:
    // Equal prices within a grade, and serials that run against the table order.
    const std::vector<NFTData> list = MarketRules::ByPrice(MarketRules::SaleList(
        std::vector{Row(30, 2, 1, 400), Row(10, 1, 2, 320), Row(20, 2, 3, 470), Row(40, 2, 1, 390), Row(5, 3, 1, 500)},
        {30, 10, 20, 40, 5}, kCosts));

    static MarketRules::Filter Hp(int min, int max) { return {.ranges = {{ENFTSlimeStatType::hp, min, max}}}; }
};

TEST_F(MarketFilter, WithoutGradeOrClassEverythingShowsAndTheRangesRest) {
    // No slime has an hp from 0 to 1, so an applied range would leave the list empty.
    EXPECT_THAT(Serials(MarketRules::Apply(list, Hp(0, 1), ESort::LPrice)), ElementsAre(10, 30, 20, 40, 5));
}

TEST_F(MarketFilter, AGradeAloneTakesEveryClassAndRangesIncludeTheirEnds) {
    MarketRules::Filter filter = Hp(390, 470);
    // Index 1 is grade 2. Serial 40 has exactly 390 hp and serial 20 exactly 470, so both ends
    // count.
    filter.grades[1] = true;
    EXPECT_THAT(Serials(MarketRules::Apply(list, filter, ESort::LPrice)), ElementsAre(30, 20, 40));

    filter = Hp(0, 1000);
    filter.classes[0] = true;
    EXPECT_THAT(Serials(MarketRules::Apply(list, filter, ESort::LPrice)), ElementsAre(30, 40, 5));
    // Grade and class must now both match, which leaves only serial 5.
    filter.grades[2] = true;
    EXPECT_THAT(Serials(MarketRules::Apply(list, filter, ESort::LPrice)), ElementsAre(5));
}

TEST_F(MarketFilter, SortsByPriceOrSerialAndReversesTiesToo) {
    // HPrice turns the whole LPrice list round, so the tie 30, 20, 40 becomes 40, 20, 30. LCP
    // gives an empty list.
    const std::pair<ESort, std::vector<int>> cases[] = {
        {ESort::LPrice, {10, 30, 20, 40, 5}},
        {ESort::HPrice, {5, 40, 20, 30, 10}},
        {ESort::LID, {5, 10, 20, 30, 40}},
        {ESort::HID, {40, 30, 20, 10, 5}},
        {ESort::LCP, {}},
    };
    for (const auto& [sort, expected] : cases) {
        EXPECT_THAT(Serials(MarketRules::Apply(list, {}, sort)), ElementsAreArray(expected)) << EnumName(sort);
    }
}

TEST(MarketRules, StatBoundsSpanEveryGradeOrNothing) {
    const std::vector<GradeStatRange> grades{{.Grade = 1, .MinHP = 320, .MaxHP = 400},
                                             {.Grade = 2, .MinHP = 390, .MaxHP = 470}};
    const MarketRules::StatRange hp = MarketRules::Bounds(grades, ENFTSlimeStatType::hp);
    EXPECT_EQ(std::pair(hp.min, hp.max), std::pair(320, 470));
    // Without grades the minimum lies above the maximum.
    const MarketRules::StatRange none = MarketRules::Bounds({}, ENFTSlimeStatType::hp);
    EXPECT_EQ(std::pair(none.min, none.max), std::pair(10000, 0));
}

TEST(CollectionRules, AWalletShowsTheSerialsThatTheTableKnowsGroupedByClass) {
    const std::vector<NFTMetaData> table{Row(40, 1, 2), Row(7, 1, 1), Row(9, 1, 2)};
    std::vector<NFTData> slimes;
    // Serial 12 has no row and is left out.
    for (const NFTMetaData& row : CollectionRules::WalletRows({12, 40, 7, 9}, table)) {
        slimes.push_back(MarketRules::MakeItem(row, kCosts));
    }
    EXPECT_THAT(Serials(slimes), ElementsAre(40, 7, 9));

    const int fire = int(PNFTSlimeClass::Fire), ice = int(PNFTSlimeClass::Ice);
    // Serial 7 is the only Fire slime and moves to the front. With no class chosen the result is
    // empty, unlike the market's filter, which then shows everything.
    EXPECT_THAT(Serials(CollectionRules::OfClasses(slimes, {{fire, true}, {ice, true}})), ElementsAre(7, 40, 9));
    EXPECT_THAT(Serials(CollectionRules::OfClasses(slimes, {{fire, false}, {ice, true}})), ElementsAre(40, 9));
    EXPECT_THAT(Serials(CollectionRules::OfClasses(slimes, {{fire, false}, {ice, false}})), ElementsAre());
}

}  // namespace
