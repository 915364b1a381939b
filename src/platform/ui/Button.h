#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

class Button : public Pressable {
public:
    void SetInteractable(bool interactable) override;
    // The button's own picture, and the one it wears while it is not interactable, if any.
    void SetSkin(Sprite normal, Sprite disabled = {});
    // Sets the caption of a button that has one.
    void SetText(ui::Text text) { caption->SetText(std::move(text)); }

    Subject<> onClick;
    Ref<Label> caption;

private:
    void OnTap() override { onClick.Publish(); }

    Sprite normal_;
    Sprite disabled_;
};
