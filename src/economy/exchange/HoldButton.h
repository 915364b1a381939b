#pragma once

#include "platform/ui/Kit.h"

// A button that reports being pressed and released, for a step that repeats while it is held.
class HoldButton : public Pressable {
public:
    // An icon button of the kit's look.
    static ui::Node Make(Ref<HoldButton>& slot, const char* name, Sprite icon);

    void OnPress(Vec2 point) override;
    void OnRelease(bool inside) override;

    // True on press, false on release.
    Subject<bool> onHold;

private:
    void OnTap() override {}

    bool held_ = false;
};
