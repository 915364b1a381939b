#pragma once

#include <vector>

#include "platform/scene/GameObject.h"

// Places the toasts that show at once, the oldest first, each at the first place where it covers no other toast and
// no title of a popup. The places are tried down from the top of the screen in its middle, then up from the bottom
// right corner. A place that also covers nothing else that can be read or tapped is taken first; then one that covers
// only what is dimmed; only then one over the content of a popup that is not. When there is no room for them all, the
// oldest give way.
class ToastStack {
public:
    struct Popup {
        GameObject* root = nullptr;
        // A dimmer drawn later lies over it.
        bool dimmed = false;
    };

    // `popups` are the other popups that show, from the bottom up; the scene is dimmed when any popup is shaded.
    // Returns the toasts that give way, for their owner to close.
    [[nodiscard]] std::vector<GameObject*> Place(const std::vector<GameObject*>& toasts,
                                                 const std::vector<Popup>& popups, bool sceneDimmed);

private:
    // What the places were found for; they are found again when it changes.
    std::vector<const GameObject*> seen_;
};
