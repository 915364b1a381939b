#pragma once

#include <vector>

#include "core/popup/ToastStack.h"
#include "platform/ui/Box.h"

// Keeps the popups that show at once readable, whatever opened them. A dialog that covers at least half of a dialog
// below it grows over all of it, so that no rim of the lower one shows, and then over any other that it has come to
// cover half of; a smaller one leaves the lower one showing, dimmed. Parts of a lower dialog that stick out of its
// window, its title ribbon and close button, are tucked away while they meet a higher dialog, and the ribbon of a
// dialog without a title always. A sheet that a popup opens over its own window inside it, such as a slime's details,
// counts as a window of that popup: higher popups grow over it as over the popup's own, and leave the window under it
// dimmed, as the popup has laid it out. Toasts take their places last, clear of one another and of the titles.
class PopupStack {
public:
    struct Shown {
        GameObject* root = nullptr;
        bool toast = false;
        // Its layer's dimmer or tap-outside area lies right behind it, over all that is drawn before it.
        bool shaded = false;
    };

    // The popups from the bottom up, as they are drawn. Returns the toasts that must give way to newer ones.
    [[nodiscard]] std::vector<GameObject*> Arrange(const std::vector<Shown>& shown);

private:
    // A window and the popup that it belongs to, counted from the bottom.
    struct Window {
        GameObject* object = nullptr;
        size_t popup = 0;
    };
    struct Grown {
        Ref<Box> window;
        BoxStyle own;
        Rect ownFrame;
        Rect cover;
    };

    void CoverPeekingWindows(const std::vector<Window>& windows);
    void TuckCoveredParts(const std::vector<Window>& windows);
    void Grow(Grown& grown, const Rect& cover) const;

    std::vector<Grown> grown_;
    std::vector<Ref<GameObject>> tucked_;
    ToastStack toasts_;
};

// The part of a lower window that a higher one must cover at least, or else leave it showing, dimmed.
inline constexpr float kCoveredShare = 0.5f;

// The windows that show in a popup, from the bottom up: a dialog's own and the sheets it opens over it. A popup that is
// laid out otherwise may have none.
std::vector<GameObject*> WindowsOf(const GameObject& popup);
// The window's title ribbon and close button: children pinned to it that stick out of it. Rectangles are the layer's.
std::vector<GameObject*> OutlyingParts(const GameObject& window);
Rect LayerRect(const GameObject& part);
