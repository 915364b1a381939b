/*
 * Scrolls content along one axis by shifting its object against an offset. Drags move it at once
 * and leave a speed behind, the wheel only adds speed, and `OnLateFrame` turns that speed into
 * movement after laying out the content. They all end in `MoveTo`, which keeps the offset from 0
 * to `MaxOffset`, stops the glide at either end and publishes only real moves.
 */
#include "platform/ui/ScrollArea.h"

#include "platform/base/Time.h"

namespace {

// The share of its speed that gliding content loses each second is 1 - e^-kFriction.
constexpr float kFriction = 7;
constexpr float kUnitsPerNotch = 130;
constexpr float kRestingSpeed = 8;
constexpr float kShortestThumb = 48;

}  // namespace

ScrollArea::ScrollArea(bool horizontal) : axis_(horizontal ? 0 : 1) {
    Box::Of(Host()).clipsChildren = true;
}

float ScrollArea::MaxOffset() const {
    return std::max(0.f, content->Size()[axis_] - ViewportSize()[axis_]);
}

void ScrollArea::SetOffset(float offset) {
    velocity_ = 0;
    content->LayOutNow();
    MoveTo(offset);
}

void ScrollArea::SetNormalizedPosition(Vec2 position) {
    content->LayOutNow();
    // The y axis is turned round: with a `MaxOffset` of 400, y 1 gives offset 0 and y 0.25 gives
    // 300.
    SetOffset(MaxOffset() * (IsHorizontal() ? position.x : 1 - position.y));
}

bool ScrollArea::TakesDrag(Vec2 travel) const {
    return interactable_ && MaxOffset() > 0 && std::abs(travel[axis_]) * 2 >= std::abs(travel[1 - axis_]);
}

void ScrollArea::OnDrag(Vec2 /*point*/, Vec2 delta) {
    dragging_ = true;
    // Turns screen travel into canvas units: at a scale of 2, a drag of -20 adds 10 to the offset.
    const float distance = -delta[axis_] / std::max(Box::Of(Host()).ToScreen().x.Length(), 0.01f);
    velocity_ = Lerp(velocity_, distance / std::max(Time::RealDelta(), 1e-3f), 0.4f);
    MoveTo(offset_ + distance);
}

bool ScrollArea::OnWheel(float notches) {
    if (!interactable_ || MaxOffset() <= 0) return false;
    // A speed v glides about v / kFriction in all, so one notch moves the content some 130 units.
    velocity_ -= notches * kUnitsPerNotch * kFriction;
    return true;
}

void ScrollArea::OnLateFrame() {
    content->LayOutNow();
    float glide = 0;
    if (!dragging_) {
        // This is the exact decay over the frame, so the length of a glide hardly depends on the
        // frame rate.
        const float lost = velocity_ * (1 - std::exp(-kFriction * Time::RealDelta()));
        glide = lost / kFriction;
        velocity_ = std::abs(velocity_) < kRestingSpeed ? 0 : velocity_ - lost;
    }
    // Also pulls the content back when it has become shorter.
    MoveTo(offset_ + glide);
    if (thumb) PlaceThumb();
}

void ScrollArea::MoveTo(float offset) {
    const float bounded = std::clamp(offset, 0.f, MaxOffset());
    if (bounded != offset) velocity_ = 0;
    if (std::exchange(offset_, bounded) == bounded) return;
    Vec2 shift;
    shift[axis_] = -offset_;
    content->Host().localPosition = Vec3::From(shift);
    onValueChanged.Publish();
}

void ScrollArea::PlaceThumb() const {
    thumb->Host().SetActive(MaxOffset() > 1);
    if (MaxOffset() <= 1) return;
    const float view = ViewportSize()[axis_];
    const float length = std::max(kShortestThumb, view * view / content->Size()[axis_]);
    if (thumb->Style().size[axis_] != length) thumb->Edit().size[axis_] = length;
    Vec2 shift;
    // With a view of 400 and content of 1000 the thumb is 160 long; at offset 300 of 600 it is
    // shifted by 120.
    shift[axis_] = (view - length) * offset_ / MaxOffset();
    thumb->Host().localPosition = Vec3::From(shift);
}
