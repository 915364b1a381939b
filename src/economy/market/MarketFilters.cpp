/*
 * Builds the controls of the market's filter and keeps the choices made in them. Toggle rows
 * mirror their widgets into flags, the class list reads its choice back from the covers over its
 * buttons, and a stat's range follows a pair of sliders through OnValueChanged. Build comes first
 * in each component, since it makes the entries and widgets that the other methods work on.
 */
#include "economy/market/MarketFilters.h"

#include "backend/TitleData.h"
#include "core/util/UIFunctionLib.h"
#include "economy/slime/SlimeLook.h"
#include "platform/base/Format.h"

// One routine serves both kinds: kind_ decides the number of toggles, their badges and names, and
// the columns of the grid. Values start at 1 and are appended in rising order, which is what puts
// value 3 at position 2, where Checks expects it.
void FilterToggleRow::Build() {
    const int count = kind_ == Kind::Grade ? SlimeLook::kGradeCount : SlimeLook::kClassCount;
    ui::Nodes toggles;
    for (int value = 1; value <= count; ++value) {
        UISpriteSwap& entry = selectSlimeClasses.emplace_back(UISpriteSwap{.value = value});
        const Sprite badge = kind_ == Kind::Grade ? SlimeLook::GradeBadge(value) : SlimeLook::ClassBadge(value);
        const ui::Node on = ui::Stack({ui::Image("UI/Kit/Round").Color(Palette::Accent).Fill(), ui::Icon(badge, 62)});
        const ui::Node off =
            ui::Stack({ui::Image("UI/Kit/Round").Fill(), ui::Icon(badge, 62).Color(Palette::White.WithAlpha(0.35f))});
        const std::string name = (kind_ == Kind::Grade ? "Grade" : "Class") + std::to_string(value);
        toggles.push_back(ui::Toggle(entry.btTab, on, off).Name(name).Size(82));
    }
    ui::Content(*this, ui::Grid(kind_ == Kind::Grade ? 4 : 3, {82, 82}, toggles).Gap(10));
    // Subscribing waits until the content is built, because btTab is used here. The handler keeps
    // the index and looks the entry up in the vector on each change.
    for (size_t i = 0; i < selectSlimeClasses.size(); ++i) {
        selectSlimeClasses[i].btTab->onValueChanged.Subscribe(
            this, [this, i](bool on) { selectSlimeClasses[i].onClickCheck = on; });
    }
}

void FilterToggleRow::Init() {
    for (UISpriteSwap& entry : selectSlimeClasses) {
        // The flag is written by hand next to the widget, so that what Checks reads agrees with
        // the toggle without relying on its change handler.
        entry.onClickCheck = false;
        entry.btTab->SetOn(false, false);
    }
}

void FilterToggleRow::SelectAll() {
    for (UISpriteSwap& entry : selectSlimeClasses) {
        entry.onClickCheck = true;
        entry.btTab->SetOn(true, false);
    }
}

// The veil is laid over the badge and bound to objNoneSelect, so a darkened button is one that is
// not chosen. Right after this the veils are as the kit made them; OnStart calls InitFilter to put
// them in the state where all classes are chosen.
void UITradeFilterClassList::Build() {
    ui::Nodes buttons;
    for (int value = 1; value <= SlimeLook::kClassCount; ++value) {
        UIClassButton& entry = uiClassButtons.emplace_back(UIClassButton{.slimeType = PNFTSlimeClass(value)});
        const ui::Node veil = ui::Image("UI/Kit/Round").Color(Palette::Ink.WithAlpha(0.6f)).Fill();
        buttons.push_back(ui::Tappable({ui::Image("UI/Kit/Round").Color(SlimeLook::ClassColor(value)).Fill(),
                                        ui::Icon(SlimeLook::ClassBadge(value), 62), veil.Bind(entry.objNoneSelect)})
                              .Bind(entry.btClass)
                              .Name("ClassButton" + std::to_string(value))
                              .Size(82)
                              .OnClick(this, [this, value] { OnClickClassButton(value); }));
    }
    ui::Content(*this, ui::Grid(3, {82, 82}, buttons).Gap(10));
}

void UITradeFilterClassList::InitFilter() {
    for (const UIClassButton& button : uiClassButtons) button.objNoneSelect->SetActive(false);
}

// The veil's active state is the only record of the choice, so flipping it is the whole change; no
// separate flag has to be kept in step.
void UITradeFilterClassList::OnClickClassButton(PNFTSlimeClass slimeClass) {
    const auto found = std::ranges::find(uiClassButtons, slimeClass, &UIClassButton::slimeType);
    if (found != uiClassButtons.end()) found->objNoneSelect->SetActive(!found->objNoneSelect->IsActive());
}

std::vector<PNFTSlimeClass> UITradeFilterClassList::GetClassFilterList() const {
    std::vector<PNFTSlimeClass> chosen;
    for (const UIClassButton& button : uiClassButtons) {
        // With all buttons veiled the result is an empty list, which stands for no class and not
        // for all of them.
        if (!button.objNoneSelect->IsActive()) chosen.push_back(button.slimeType);
    }
    return chosen;
}

// Each handler corrects only the handle that moved. With the right handle at 40, dragging the left
// to 55 puts the left back to 40 and leaves the right alone. The correction comes before the
// publish, so subscribers read ends that are already in order.
void UIMultiSlider::Build() {
    const auto handle = [](ui::Slot<Slider> slot, Sprite icon) {
        return ui::Row({ui::Icon(icon, 34), ui::Slider(slot).Grow()}).FillX();
    };
    ui::Content(*this, ui::Column({handle(leftSlider, "UI/Icon/Minus"), handle(rightSlider, "UI/Icon/Plus")}).FillX());
    leftSlider->wholeNumbers = rightSlider->wholeNumbers = true;
    leftSlider->onValueChanged.Subscribe(this, [this](float value) {
        if (value > rightSlider->Value()) leftSlider->SetValue(rightSlider->Value(), false);
        OnValueChanged.Publish(true);
    });
    rightSlider->onValueChanged.Subscribe(this, [this](float value) {
        if (value < leftSlider->Value()) rightSlider->SetValue(leftSlider->Value(), false);
        OnValueChanged.Publish(true);
    });
}

float UIMultiSlider::CurrentMinValue() const {
    return leftSlider->Value();
}

float UIMultiSlider::CurrentMaxValue() const {
    return rightSlider->Value();
}

float UIMultiSlider::MinValue() const {
    return leftSlider->MinValue();
}

// Either slider could answer for the limits, since SetRange gives both the same ones.
float UIMultiSlider::MaxValue() const {
    return leftSlider->MaxValue();
}

void UIMultiSlider::SetRange(float min, float max) {
    leftSlider->SetRange(min, max);
    rightSlider->SetRange(min, max);
}

// Sets both handles before publishing once, so that a subscriber sees the new pair together. The
// ends are taken as given, without swapping, so low should not exceed high.
void UIMultiSlider::SetValues(float low, float high) {
    rightSlider->SetValue(high, false);
    leftSlider->SetValue(low, false);
    OnValueChanged.Publish(true);
}

void UITradeFilterStatContent::Build() {
    const ui::Node heading =
        ui::Row({ui::Icon(SlimeLook::StatIcon(eSlimeStatType), 40), ui::Label(txFilter).FontSize(28).Left().Grow(),
                 ui::Label(txMin).FontSize(26).Color(Palette::Accent),
                 ui::Label("~").FontSize(26).Color(Palette::Muted),
                 ui::Label(txMax).FontSize(26).Color(Palette::Accent)})
            .Gap(8)
            .FillX();
    ui::Content(*this, ui::Column({heading, ui::View<UIMultiSlider>().Bind(multiSlider).FillX()}).FillX());
    const MarketRules::StatRange bounds = MarketRules::Bounds(TitleTable<GradeStatRange>(), eSlimeStatType);
    // Without any grade rows the range would run backwards; it shrinks to its lower end instead.
    multiSlider->SetRange(float(bounds.min), float(std::max(bounds.min, bounds.max)));
    // Order matters here: the range is set first, then the subscription, then InitFilter, whose
    // publish runs UIReflash and so gives the labels and the stored ends their first values.
    multiSlider->OnValueChanged.Subscribe(this, [this](bool) { UIReflash(); });
    txFilter->SetText(UIFunctionLib::GetStatString(eSlimeStatType));
    InitFilter();
}

void UITradeFilterStatContent::InitFilter() {
    multiSlider->SetValues(multiSlider->MinValue(), multiSlider->MaxValue());
}

// Range() reads the stored ends and not the sliders, so a move of the handles reaches the filter
// only through this method.
void UITradeFilterStatContent::UIReflash() {
    _minValue = int(multiSlider->CurrentMinValue());
    _maxValue = int(multiSlider->CurrentMaxValue());
    txMin->SetText(std::to_string(_minValue));
    txMax->SetText(std::to_string(_maxValue));
}
