/*
 * Turns each frame's pointer state into press, drag, release and wheel calls on UI controls, and
 * into pointer hooks on world objects. `RunFrame` runs `Press` or else `Drag`, then `Release` once
 * the button is up. The three share the pressed control, the control that took the drag and the
 * held object.
 */
#include "platform/input/PointerRouter.h"

#include "platform/base/Log.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Canvas.h"

namespace {

// In design pixels: a press that moves less is still a tap.
constexpr float kDragThreshold = 14;

// The nearest live control at or above the object that passes the test.
template <class Test>
Control* FindControl(GameObject* object, Test test) {
    for (; object; object = object->Parent()) {
        Control* control = object->Get<Control>();
        if (control && control->IsLive() && test(*control)) return control;
    }
    return nullptr;
}

Control* ControlAt(Vec2 point) {
    return FindControl(Canvas::HitTest(point), [](const Control&) { return true; });
}

}  // namespace

void PointerRouter::RunFrame() {
    const Vec2 point = Input::PointerPosition();
    Guarded([&] {
        if (Input::PointerPressed()) {
            Press(point);
        } else if (Input::PointerHeld() || Input::PointerReleased()) {
            // A release frame still drags first, so the last movement counts before the press
            // ends.
            Drag(point);
        }
        if (Input::PointerReleased()) Release(point);
        if (const float notches = Input::Wheel(); notches != 0) {
            FindControl(Canvas::HitTest(point), [&](Control& control) { return control.OnWheel(notches); });
        }
    });
    // Outside the guard, so that a throwing hook cannot leave a stale point for the next drag
    // step.
    lastPoint_ = point;
}

void PointerRouter::Press(Vec2 point) {
    pressPoint_ = point;
    pressed_ = ControlAt(point);
    if (pressed_) pressed_->OnPress(point);
    const Collider* collider = Input::PointerOverUi() ? nullptr : Physics::RaycastPointer();
    held_ = collider ? &collider->Host() : nullptr;
    if (held_) held_->Notify(&Component::OnPointerDown);
}

void PointerRouter::Drag(Vec2 point) {
    if (held_ && Input::PointerHeld()) held_->Notify(&Component::OnPointerDrag);
    const Vec2 travel = point - pressPoint_;
    // At scale 2 the pointer must move more than 28 pixels. While no control takes the drag, later
    // frames ask again with the new travel.
    if (pressed_ && !dragged_ && travel.Length() > kDragThreshold * Screen::Scale()) {
        dragged_ = FindControl(&pressed_->Host(), [&](const Control& control) { return control.TakesDrag(travel); });
        // A list that starts to scroll takes the press away from the button inside it.
        if (dragged_ && dragged_ != pressed_) std::exchange(pressed_, dragged_)->OnRelease(false);
    }
    if (dragged_) dragged_->OnDrag(point, point - lastPoint_);
}

void PointerRouter::Release(Vec2 point) {
    dragged_ = nullptr;
    // Cleared before the call, so a handler that throws is not called again by the next release.
    if (const Ref<Control> control = std::exchange(pressed_, nullptr))
        control->OnRelease(ControlAt(point) == control.Get());
    if (const Ref<GameObject> object = std::exchange(held_, nullptr)) object->Notify(&Component::OnPointerUp);
}
