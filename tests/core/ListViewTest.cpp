/*
 * Tests the list view that keeps cells only for the items in view, and the object pool. Show binds
 * a list 1000 units long each way and fills it with items equal to their own index, so the numbers
 * that Shown reads back from the live cells tell which part of the list is visible.
 */
#include <numeric>

#include "core/list/ListView.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

struct NumberCell : Component {
    void Build() { ui::Content(*this, ui::Stack({})); }
    void InitData(int number) { shown = number; }
    // No item has this number, so a cell that was never filled stands out.
    int shown = -1;
};

class Lists : public EngineTest {
protected:
    void Show(ListLayout layout, int count) {
        ui::Canvas(GameObject::Create("Canvas"), 0,
                   {ui::View<ListView<int, NumberCell>>(layout).Size(1000).Bind(list)});
        std::vector<int> items(count);
        std::iota(items.begin(), items.end(), 0);
        list->SetItems(items);
        engine->RunFrame();
    }
    std::vector<int> Shown() const {
        std::vector<int> numbers;
        for (const NumberCell* cell : list->Host().GetAllInChildren<NumberCell>()) {
            // Spare cells stay among the children, so only live ones count.
            if (cell->IsLive()) numbers.push_back(cell->shown);
        }
        // Recycled cells need not be in list order among the children.
        std::ranges::sort(numbers);
        return numbers;
    }

    Ref<ListView<int, NumberCell>> list;
};

TEST_F(Lists, ScrollingRecyclesTheCellsInView) {
    Show({.cellSize = {kAuto, 90}, .spacing = {10, 10}, .padding = {}}, 100'000);
    // A row takes 90 plus 10 units, so ten rows fill the view and an eleventh touches its edge.
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    list->m_scrollRect->SetOffset(100);
    EXPECT_THAT(Shown(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    list->SetListCount(100'000, 50'000);
    EXPECT_EQ(Shown().at(5), 50'000);
    // After a jump of 50,000 items there are still eleven cells: they were refilled, not added to.
    EXPECT_THAT(list->Host().GetAllInChildren<NumberCell>(), SizeIs(11));

    list->SetItems({7, 8});
    EXPECT_THAT(Shown(), ElementsAre(7, 8));
    list->SetItems({});
    EXPECT_THAT(Shown(), SizeIs(0));
    EXPECT_TRUE(GameObject::Find("Empty"));
}

// Scrolling to an item brings it to the middle of the view, across as well as down.
TEST_F(Lists, ScrollingToAnItemBringsItToTheMiddleInEitherDirection) {
    const struct {
        const char* direction;
        ListLayout layout;
    } cases[] = {
        {"down", {.cellSize = {kAuto, 100}, .columns = 1, .spacing = {}, .padding = {}}},
        {"across", {.cellSize = {100, 100}, .columns = 0, .rows = 1, .spacing = {}, .padding = {}}},
    };
    for (const auto& test : cases) {
        Show(test.layout, 100);
        for (const int item : {10, 90}) {
            list->SetListCount(100, item);
            // Item 10 has its middle at 1050, so the view runs from 550 to 1550 and touches items
            // 5 to 15.
            EXPECT_EQ(Shown().front(), item - 5) << test.direction << " " << item;
            EXPECT_EQ(Shown().back(), item + 5) << test.direction << " " << item;
        }
    }
}

TEST_F(Lists, AFlexibleGridIsAboutSquareAndHidesItsSpareSlots) {
    Show({.cellSize = {100, 100}, .columns = 0, .spacing = {}, .padding = {}, .childAlignment = Anchor::Center}, 10);
    EXPECT_THAT(Shown(), SizeIs(10));
    // Ten items make 3 columns and 4 rows with two spare slots, so index 9 opens row 3, counted
    // from 0.
    EXPECT_EQ(list->GetLayoutIndexByListIndex(9).row, 3);
    // Centred in 1000 units, 3 columns leave 350 on the left and 4 rows leave 300 above; y grows
    // downwards as a negative number.
    EXPECT_EQ(list->GetPositionByIndex({}), (Vec2{350, -300}));
}

TEST_F(Lists, ThePoolReusesCopiesAndSurvivesLosingOne) {
    GameObjectPool pool("Coin", [](GameObject&) {}, 1, nullptr);
    GameObject& first = pool.Pop();
    pool.Push(first);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(&pool.Pop(), &first);
    // Takes back the copy popped above, which nobody pushed.
    pool.ForcePushAll();
    EXPECT_FALSE(pool.IsUsing());

    first.Destroy();
    engine->RunFrame();
    // The pool still counts the destroyed copy as reserved, so Pop has to notice the loss, log it
    // and hand out a working one.
    EXPECT_TRUE(pool.Pop().IsActive());
    EXPECT_TRUE(WasLogged("reserved is null Coin"));
}

}  // namespace
