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
// position value − 1. The class row is the market's one class filter; no other panel keeps a set of classes.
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
