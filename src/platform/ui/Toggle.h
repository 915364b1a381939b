#pragma once

#include "platform/ui/Control.h"

class Toggle;

// Keeps at most one of the toggles below its object on.
class ToggleGroup : public Component {
public:
    std::vector<Toggle*> Toggles() const;

    // Whether a tap may switch the one that is on off again.
    bool allowSwitchOff = false;
};

class Toggle : public Pressable {
public:
    bool IsOn() const { return on_; }
    // A change is published unless `notify` is false.
    void SetOn(bool on, bool notify = true);

    Subject<bool> onValueChanged;
    // Shown in the one state and hidden in the other; either may be unset.
    Ref<GameObject> onView;
    Ref<GameObject> offView;

private:
    void OnTap() override;

    bool on_ = false;
};
