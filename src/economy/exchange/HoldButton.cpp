/*
 * Turns a press and its release into a pair of onHold reports, true and then false, with held_
 * tying the two together.
 */
#include "economy/exchange/HoldButton.h"

ui::Node HoldButton::Make(Ref<HoldButton>& slot, const char* name, Sprite icon) {
    const ui::Node node = ui::Stack({ui::Icon(icon, 60)})
                              .Name(name)
                              .Background(ui::Skin("Button", Tone::Blue))
                              .Size(104, 104)
                              .Padding(0, 0, 0, 10);
    slot = node.object->Add<HoldButton>();
    // The step plays its own sound.
    slot->sound.clear();
    return node;
}

void HoldButton::OnPress(Vec2 point) {
    Pressable::OnPress(point);
    // A press on a disabled button reports nothing, and as held_ stays false, neither does its
    // release.
    if (!interactable_) return;
    held_ = true;
    onHold.Publish(true);
}

void HoldButton::OnRelease(bool inside) {
    Pressable::OnRelease(inside);
    // Clearing the flag while reading it gives one false for each reported hold. The release
    // counts wherever it happens, inside the button or not, so a listener is not left repeating.
    if (!std::exchange(held_, false)) return;
    onHold.Publish(false);
}
