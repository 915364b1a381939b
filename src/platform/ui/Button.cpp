#include "platform/ui/Button.h"

void Button::SetInteractable(bool interactable) {
    // A button with a picture for that state needs no dimming.
    Pressable::SetInteractable(interactable || disabled_);
    interactable_ = interactable;
    if (disabled_) Host().Require<Image>().SetSprite(interactable ? normal_ : disabled_);
}

void Button::SetSkin(Sprite normal, Sprite disabled) {
    normal_ = normal;
    if (disabled) disabled_ = disabled;
    Host().Require<Image>().SetSprite(interactable_ || !disabled_ ? normal_ : disabled_);
}
