/*
 * Builds a progress bar with an outlined label and writes the bar's figures into it. Bar makes
 * both widgets and hands them to the control it puts on the bar, so the text setters work once Bar
 * has returned.
 */
#include "arena/battle/SliderBarControl.h"

#include <cmath>

#include "platform/base/Format.h"

ui::Node SliderBarControl::Bar(Ref<SliderBarControl>& control, Tone tone, Vec2 size) {
    Ref<Slider> slider;
    Ref<Label> label;
    const ui::Node bar = ui::ProgressBar(slider, tone)
                             .Size(size.x, size.y)
                             .Add(ui::Outlined(label).FontSize(size.y * 0.64f).At(Anchor::Center));
    control = bar.object->Add<SliderBarControl>();
    control->slider = slider;
    control->txValue = label;
    return bar;
}

// Reads the slider as it stands, so the caller sets the slider first and then calls this.
void SliderBarControl::SetValueText() {
    txValue->SetText(Format("{0}", std::lround(slider->Value())));
}

void SliderBarControl::SetMainValueText() {
    txValue->SetText(Format("{0}/{1}", std::lround(slider->Value()), std::lround(slider->MaxValue())));
}
