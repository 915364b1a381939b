/*
 * Switches a toggle with its two views, and turning one on turns off the others of its group.
 */
#include "platform/ui/Toggle.h"

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles = Host().GetAllInChildren<Toggle>();
    // Toggles whose own lookup finds another group, such as a nested one, are left out.
    std::erase_if(toggles, [this](const Toggle* toggle) { return toggle->Host().GetInParents<ToggleGroup>() != this; });
    return toggles;
}

void Toggle::SetOn(bool on, bool notify) {
    const bool changed = std::exchange(on_, on) != on;
    if (onView) onView->SetActive(on);
    if (offView) offView->SetActive(!on);
    // Only switching on looks for a group, so the SetOn(false) calls below go no deeper.
    if (const ToggleGroup* group = on ? Host().GetInParents<ToggleGroup>() : nullptr) {
        for (Toggle* other : group->Toggles()) {
            if (other != this) other->SetOn(false, notify);
        }
    }
    if (changed && notify) onValueChanged.Publish(on);
}

void Toggle::OnTap() {
    const ToggleGroup* group = Host().GetInParents<ToggleGroup>();
    if (!on_ || !group || group->allowSwitchOff) SetOn(!on_);
}
