#pragma once

#include <vector>

#include "economy/market/MarketRules.h"
#include "platform/ui/Kit.h"

// One toggle of a filter row. `onClickCheck` follows the toggle, and is what the filter reads.
struct UISpriteSwap {
    int value = 0;
    Ref<Toggle> btTab;
    bool onClickCheck = false;
};

// A row of toggles, one for each grade (Normal first) or each class (Fire first): the filter finds a value's toggle at
// position value − 1.
class FilterToggleRow : public Component {
public:
    enum class Kind { Grade, Class };
    explicit FilterToggleRow(Kind kind) : kind_(kind) {}

    void Build();
    // Every toggle off.
    void Init();
    // Switches every toggle on.
    void SelectAll();
    // By value − 1.
    template <size_t N>
    std::array<bool, N> Checks() const {
        std::array<bool, N> checks{};
        for (size_t i = 0; i < N && i < selectSlimeClasses.size(); ++i) checks[i] = selectSlimeClasses[i].onClickCheck;
        return checks;
    }

    std::vector<UISpriteSwap> selectSlimeClasses;

private:
    Kind kind_;
};

struct SlimeGradeSelect : FilterToggleRow {
    SlimeGradeSelect() : FilterToggleRow(Kind::Grade) {}
};
struct SlimeClassSelect : FilterToggleRow {
    SlimeClassSelect() : FilterToggleRow(Kind::Class) {}
};

// Two handles over one range that never cross: the lower is put back to the upper when it passes it, and the other
// way round. Every move fires `OnValueChanged`.
class UIMultiSlider : public Component {
public:
    void Build();

    float CurrentMinValue() const;
    float CurrentMaxValue() const;
    float MinValue() const;
    float MaxValue() const;
    void SetRange(float min, float max);
    void SetValues(float low, float high);

    Subject<bool> OnValueChanged;

private:
    WIDGET(Slider, leftSlider);
    WIDGET(Slider, rightSlider);
};

// The range of one stat that the filter lets through; its ends are those of the handles, cut to whole numbers.
class UITradeFilterStatContent : public Component {
public:
    explicit UITradeFilterStatContent(ENFTSlimeStatType type) : eSlimeStatType(type) {}

    void Build();
    // Both handles to the ends.
    void InitFilter();
    void UIReflash();
    MarketRules::StatRange Range() const { return {eSlimeStatType, _minValue, _maxValue}; }

    ENFTSlimeStatType eSlimeStatType;

private:
    WIDGET(Label, txFilter);
    WIDGET(UIMultiSlider, multiSlider);
    WIDGET(Label, txMin);
    WIDGET(Label, txMax);
    int _minValue = 0;
    int _maxValue = 0;
};

// One class of a class list: a tap flips whether the class is chosen, and `objNoneSelect` covers it while it is not.
struct UIClassButton {
    PNFTSlimeClass slimeType = PNFTSlimeClass::None;
    Ref<Button> btClass;
    Ref<GameObject> objNoneSelect;
};

// A set of chosen classes for a filter panel of its own, all of them chosen at first. The market reads its toggles
// instead; no screen carries this list yet.
class UITradeFilterClassList : public Component {
public:
    void Build();
    void OnStart() override { InitFilter(); }

    // Every class chosen.
    void InitFilter();
    // Flips the first button of the class; a class without a button changes nothing.
    void OnClickClassButton(PNFTSlimeClass slimeClass);
    void OnClickClassButton(int slimeClass) { OnClickClassButton(PNFTSlimeClass(slimeClass)); }
    // The chosen classes, in the order of the buttons.
    std::vector<PNFTSlimeClass> GetClassFilterList() const;

    std::vector<UIClassButton> uiClassButtons;
};
