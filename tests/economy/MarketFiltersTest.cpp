/*
 * Puts the market's two filter widgets, the double slider and the class buttons, on a bare canvas
 * and checks the values they report after handle moves, taps and direct calls. Each test runs a
 * frame after building its widget and before using it.
 */
#include "economy/market/MarketFilters.h"
#include "platform/base/Lists.h"
#include "support/CoreTest.h"

namespace {

class MarketFilters : public EngineTest {};

// The handles are moved as a drag would move them, through their own sliders.
TEST_F(MarketFilters, TheRangeHandlesNeverCross) {
    Ref<UIMultiSlider> range;
    ui::Canvas(GameObject::Create("Canvas"), 0, {ui::View<UIMultiSlider>().Bind(range).Width(600)});
    engine->RunFrame();
    int changes = 0;
    range->OnValueChanged.Subscribe(range.Get(), [&changes](bool) { ++changes; });
    range->SetRange(0, 100);
    range->SetValues(20, 80);
    Slider& low = GameObject::Find("leftSlider")->Require<Slider>();
    Slider& high = GameObject::Find("rightSlider")->Require<Slider>();

    // The low handle stops at the high one, so 95 becomes 80; below, the high handle sent to 10
    // stops at 80 in the same way.
    low.SetValue(95);
    EXPECT_EQ(std::pair(range->CurrentMinValue(), range->CurrentMaxValue()), std::pair(80.f, 80.f));
    high.SetValue(10);
    EXPECT_EQ(std::pair(range->CurrentMinValue(), range->CurrentMaxValue()), std::pair(80.f, 80.f));
    high.SetValue(100);
    low.SetValue(80);
    EXPECT_EQ(std::pair(range->CurrentMinValue(), range->CurrentMaxValue()), std::pair(80.f, 100.f));
    EXPECT_EQ(changes, 4);
}

using ClassList = CoreTest;

// All classes are chosen at first; a tap, or either call, flips one, and a class without a button changes nothing.
TEST_F(ClassList, StartsWithEveryClassAndFlipsOneAtATime) {
    Ref<UITradeFilterClassList> list;
    ui::Canvas(GameObject::Create("Canvas"), 0, {ui::View<UITradeFilterClassList>().Bind(list)});
    engine->RunFrame();
    using enum PNFTSlimeClass;
    EXPECT_EQ(list->GetClassFilterList(), (std::vector{Fire, Ice, Light, Green, White, Purple}));

    // ClassButton2 stands for Ice. Purple goes off by its enum value and Fire by its number, which
    // leaves three classes; tapped again, Ice returns to its place in the class order, not to the
    // end.
    Tap("ClassButton2");
    list->OnClickClassButton(Purple);
    list->OnClickClassButton(int(Fire));
    list->OnClickClassButton(None);
    engine->RunFrame();
    EXPECT_EQ(list->GetClassFilterList(), (std::vector{Light, Green, White}));
    Tap("ClassButton2");
    EXPECT_EQ(list->GetClassFilterList(), (std::vector{Ice, Light, Green, White}));

    list->InitFilter();
    EXPECT_EQ(Count(list->GetClassFilterList()), 6);
}

}  // namespace
