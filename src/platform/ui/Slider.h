#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Image.h"

// A value between two bounds. Without a handle it is a bar that only shows the value.
class Slider : public Control {
public:
    float Value() const { return value_; }
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    // Keeps the value within the bounds. A change is published unless `notify` is false.
    void SetValue(float value, bool notify = true);
    void SetRange(float min, float max);

    void OnPress(Vec2 point) override { OnDrag(point, {}); }
    bool TakesDrag(Vec2 /*travel*/) const override { return bool(handle); }
    void OnDrag(Vec2 point, Vec2 delta) override;

    Subject<float> onValueChanged;
    bool wholeNumbers = false;
    Ref<Image> fill;
    // A floating child of the fill.
    Ref<Box> handle;

private:
    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
};
