/*
 * Dims a control that stops taking input, and turns a press and its release into a squash, a sound
 * and a tap.
 */
#include "platform/ui/Control.h"

void Control::SetInteractable(bool interactable) {
    interactable_ = interactable;
    Color& tint = Box::Of(Host()).tint;
    tint = (interactable ? Color() : Color::Hex(0xA9A6B8)).WithAlpha(tint.a);
}

Subject<std::string>& Control::OnSound() {
    static Subject<std::string> subject;
    return subject;
}

void Pressable::OnPress(Vec2 /*point*/) {
    // A large card gives way by as many pixels as a button, not by as large a share.
    const float width = Box::Of(Host()).Size().x;
    // At a width of 275 both limits agree on 0.08; a card 1100 wide shrinks by just 22 / 1100 =
    // 0.02.
    if (interactable_) SquashTo(1 - std::min(0.08f, 22 / std::max(width, 1.f)), 0.06f, Ease::Out);
}

void Pressable::OnRelease(bool inside) {
    SquashTo(1, 0.18f, Ease::OutBack);
    if (!inside || !interactable_) return;
    if (!sound.empty()) OnSound().Publish(sound);
    OnTap();
}

void Pressable::OnDisable() {
    SquashTo(1, 0, Ease::Linear);
}

void Pressable::SquashTo(float scale, float seconds, Ease ease) {
    squash_.Stop();
    if (!squashes || scale == squashScale_) return;
    squash_ = TweenReal(seconds, ease, [this, from = squashScale_, scale](float t) {
        const float previous = std::exchange(squashScale_, Lerp(from, scale, t));
        // Dividing out the former squash keeps whatever scale other code has given the object
        // meanwhile.
        Host().localScale = Host().localScale / previous * squashScale_;
    });
}
