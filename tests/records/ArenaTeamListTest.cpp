/*
 * Checks how a list of arena slimes is ordered, filtered and switched between sort orders. The
 * fixture holds one skill table, a party and a mixed list; its helpers build slimes and reduce
 * results to their ids, so each expectation is a plain sequence of ids. The sort and the filter
 * both take the party as well, because membership in it changes a slime's place or keeps it
 * listed.
 */
#include "records/ArenaTeamList.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// With skill 1 and no CP bonus, a slime with attack 1 and no speed or defence has its HP as combat power.
class ArenaTeamListTest : public EngineTest {
protected:
    static ArenaSlimeInfo Slime(int id, int cp, bool rented = false, int level = 1, int grade = 1, int color = 1) {
        return {.Id = id,
                .Grade = grade,
                .slimeColor = color,
                .Level = level,
                .Hp = cp,
                .Atk = 1,
                .SkillId = 1,
                .Rental = rented};
    }
    static std::vector<int> Ids(const std::vector<ArenaSlimeInfo>& slimes) {
        std::vector<int> ids;
        for (const ArenaSlimeInfo& slime : slimes) ids.push_back(slime.Id);
        return ids;
    }
    // Takes the slimes by value because the sort works in place, so the shared list stays as it
    // was for the next order.
    std::vector<int> Sorted(ESort order, std::vector<ArenaSlimeInfo> slimes) const {
        SortArenaSlimes(slimes, order, skills, party);
        return Ids(slimes);
    }

    const SkillTable skills{{.SkillID = 1}};
    // Slimes 1 and 2 are in the party, 3 and 4 rented, 5 and 6 owned.
    const std::vector<ArenaSlimeInfo> party{Slime(2, 50), Slime(1, 100)};
    // Slime 5 has by far the highest power, level and grade, and slime 2 is both rented and in the
    // party, so a wrong grouping shows in the ids.
    const std::vector<ArenaSlimeInfo> list{Slime(5, 9'000'000, false, 30, 4), Slime(3, 1, true, 2, 1),
                                           Slime(1, 100, false, 5, 2),        Slime(4, 7, true, 9, 3),
                                           Slime(6, 20, false, 1, 1),         Slime(2, 50, true, 3, 2)};
};

TEST_F(ArenaTeamListTest, EveryOrderListsThePartyThenTheRentedThenTheRest) {
    // Party members stay as 2, 1 in both directions, though slime 1 has more power and a higher
    // level. The last two orders leave the list as given.
    const std::pair<ESort, std::vector<int>> cases[] = {
        {ESort::HCP, {2, 1, 4, 3, 5, 6}}, {ESort::LCP, {2, 1, 3, 4, 6, 5}},   {ESort::HLV, {2, 1, 4, 3, 5, 6}},
        {ESort::LLV, {2, 1, 3, 4, 6, 5}}, {ESort::HStar, {2, 1, 4, 3, 5, 6}}, {ESort::LStar, {2, 1, 3, 4, 6, 5}},
        {ESort::HID, {5, 3, 1, 4, 6, 2}}, {ESort::HPrice, {5, 3, 1, 4, 6, 2}}};
    for (const auto& [order, expected] : cases) {
        EXPECT_THAT(Sorted(order, list), ElementsAreArray(expected)) << EnumName(order);
    }
}

TEST_F(ArenaTeamListTest, ASlimeWithoutASkillRowSortsAsZeroEvenInTheParty) {
    std::vector<ArenaSlimeInfo> slimes{Slime(6, 20), Slime(1, 100)};
    // The table has no skill 9, so slime 1 counts as 0 against 20.
    slimes[1].SkillId = 9;
    EXPECT_THAT(Sorted(ESort::HCP, slimes), ElementsAre(6, 1));
    EXPECT_TRUE(WasLogged("or nftskill is null"));
}

TEST_F(ArenaTeamListTest, AClassSwitchedOffKeepsOnlyThePartysMembers) {
    // Slime 9 has colour 0, which no filter names, so it is dropped even with both classes on.
    const std::vector<ArenaSlimeInfo> slimes{Slime(1, 1, false, 1, 1, 1), Slime(7, 1, false, 1, 1, 1),
                                             Slime(8, 1, false, 1, 1, 2), Slime(9, 1, false, 1, 1, 0)};
    std::vector<ArenaClassFilter> filters{{1, true}, {2, true}};
    EXPECT_THAT(Ids(FilterArenaSlimes(slimes, filters, party)), ElementsAre(1, 7, 8));
    filters[0].onClickCheck = false;
    EXPECT_THAT(Ids(FilterArenaSlimes(slimes, filters, party)), ElementsAre(1, 8));
    // Party members are only kept, not added: an empty list stays empty.
    EXPECT_THAT(Ids(FilterArenaSlimes({}, filters, party)), ElementsAre());
}

TEST_F(ArenaTeamListTest, ASortButtonStartsHighAndThenFlips) {
    ESort order = ESort::HID;
    std::vector<ESort> seen;
    for (const auto& [high, low] : {std::pair{ESort::HCP, ESort::LCP},
                                    {ESort::HCP, ESort::LCP},
                                    {ESort::HCP, ESort::LCP},
                                    {ESort::HLV, ESort::LLV}}) {
        // Each press starts from the order the last one returned.
        seen.push_back(order = NextSort(order, high, low));
    }
    EXPECT_THAT(seen, ElementsAre(ESort::HCP, ESort::LCP, ESort::HCP, ESort::HLV));
}

}  // namespace
