#pragma once

#include "platform/ui/Control.h"

// A viewport that clips its content and scrolls it along one axis, by drag with inertia and by wheel.
class ScrollArea : public Control {
public:
    explicit ScrollArea(bool horizontal);

    bool IsHorizontal() const { return axis_ == 0; }
    Vec2 ViewportSize() const { return Box::Of(Host()).Size(); }
    // How far the content has moved, from 0 to `MaxOffset`, in canvas units.
    float Offset() const { return offset_; }
    float MaxOffset() const;
    void SetOffset(float offset);
    // x runs from 0 at the left, y from 1 at the top.
    void SetNormalizedPosition(Vec2 position);

    void OnPress(Vec2 /*point*/) override { velocity_ = 0; }
    void OnRelease(bool /*inside*/) override { dragging_ = false; }
    bool TakesDrag(Vec2 travel) const override;
    void OnDrag(Vec2 point, Vec2 delta) override;
    bool OnWheel(float notches) override;
    void OnLateFrame() override;

    // Published whenever the content has moved.
    Subject<> onValueChanged;
    Ref<Box> content;
    Ref<Box> thumb;

private:
    void MoveTo(float offset);
    void PlaceThumb() const;

    int axis_;
    float offset_ = 0;
    float velocity_ = 0;
    bool dragging_ = false;
};
