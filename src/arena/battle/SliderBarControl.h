#pragma once

#include "platform/ui/Kit.h"

// The label on a bar: its value, or its value out of its maximum, in whole numbers.
class SliderBarControl : public Component {
public:
    // A bar of that tone with its label, as wide and high as given.
    static ui::Node Bar(Ref<SliderBarControl>& control, Tone tone, Vec2 size);

    void SetValueText();
    void SetMainValueText();

    Ref<Slider> slider;
    Ref<Label> txValue;
};
