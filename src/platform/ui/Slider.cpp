/*
 * Shows a bounded value as a fill amount and a handle anchor. `SetValue` refreshes both even when
 * the value is unchanged, since `SetRange` relies on that.
 */
#include "platform/ui/Slider.h"

void Slider::SetValue(float value, bool notify) {
    // Rounding comes before the bounds: with whole numbers between 0.5 and 2.5, 2.6 rounds to 3
    // and ends as 2.5.
    value = std::max(min_, std::min(max_, wholeNumbers ? std::round(value) : value));
    const bool changed = std::exchange(value_, value) != value;
    const float share = max_ > min_ ? (value - min_) / (max_ - min_) : 0;
    fill->fill.amount = share;
    if (handle && handle->Style().anchor != Vec2{share, 0.5f}) handle->Edit().anchor = Vec2{share, 0.5f};
    if (changed && notify) onValueChanged.Publish(value);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    SetValue(value_);
}

void Slider::OnDrag(Vec2 point, Vec2 /*delta*/) {
    if (!handle || !interactable_) return;
    const Rect track = Box::Of(fill->Host()).ScreenRect();
    SetValue(Lerp(min_, max_, Clamp01((point.x - track.origin.x) / std::max(track.size.x, 1.f))));
}
