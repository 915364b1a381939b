/*
 * Checks how the popups on screen lie on one another and reports each clash as a line of text.
 * ShownPopups flattens the popup layers into one list from the bottom up, and StackFlaws compares
 * its entries in pairs, taking a later index as lying higher. Rectangles are read once while the
 * list is built, so the order of that list carries all the later tests.
 */
#include "driver/StackCheck.h"

#include "core/popup/PopupBox.h"
#include "driver/Finder.h"
#include "platform/base/Format.h"
#include "platform/scene/GameObject.h"

namespace {

// Less than a pixel is the same place.
constexpr float kSlack = 1;

// One entry stands for one toast or one dialog window, so a popup with two windows has two entries
// with the same pointer. The pointers are borrowed from the scene.
struct Seen {
    const GameObject* popup = nullptr;
    // The toast's plate, or the dialog's window.
    Rect rect;
    // The window's outlying parts that show.
    std::vector<std::pair<const GameObject*, Rect>> parts;
    bool toast = false;
};

// Measures the overlap by area, so rectangles that only share an edge do not meet.
bool Meets(const Rect& a, const Rect& b) {
    return a.Intersection(b).Area() > kSlack;
}

// The popups that show, from the bottom up.
std::vector<Seen> ShownPopups() {
    std::vector<Seen> seen;
    for (const PopupCanvasType layer : PopupBox::kLayers) {
        const GameObject* canvas = GameObject::FindWithTag(EnumName(layer));
        if (!canvas) continue;
        for (const GameObject* popup : canvas->Children()) {
            if (!popup->IsActive() || popup->IsDoomed() || !popup->name.starts_with("PopupBox")) continue;
            if (popup->name.starts_with(EnumName(PopupBoxType::PopupBoxNotifiObjects))) {
                // The first child is taken as the toast's plate; a toast without children is left
                // out.
                if (const GameObject* plate = popup->Children().empty() ? nullptr : popup->Children().front())
                    seen.push_back({popup, Finder::ScreenRect(*plate), {}, true});
            } else {
                for (const GameObject* window : WindowsOf(*popup)) {
                    Seen dialog{popup, Finder::ScreenRect(*window), {}, false};
                    for (const GameObject* part : OutlyingParts(*window)) {
                        if (part->IsActive()) dialog.parts.emplace_back(part, Finder::ScreenRect(*part));
                    }
                    seen.push_back(dialog);
                }
            }
        }
    }
    return seen;
}

}  // namespace

std::vector<std::string> StackFlaws() {
    std::vector<std::string> flaws;
    const std::vector<Seen> seen = ShownPopups();
    for (size_t upper = 0; upper < seen.size(); ++upper) {
        const Seen& high = seen[upper];
        for (size_t lower = 0; lower < seen.size(); ++lower) {
            const Seen& low = seen[lower];
            // A popup lays out its own windows.
            if (low.popup == high.popup) continue;
            // A toast is held against the outlying parts of other popups' dialogs whichever comes
            // later in the list, while `lower < upper` reports a pair of toasts only once.
            if (high.toast) {
                if (low.toast && lower < upper && Meets(high.rect, low.rect))
                    flaws.push_back(Format("{0} overlaps {1}", high.popup->name, low.popup->name));
                for (const auto& [part, rect] : low.parts) {
                    if (Meets(high.rect, rect))
                        flaws.push_back(Format("{0} covers {1}", high.popup->name, part->Path()));
                }
                continue;
            }
            if (low.toast || lower > upper) continue;
            const auto sheet = [&](const Seen& other) {
                return other.popup == low.popup && Meets(other.rect, low.rect);
            };
            // A window under a sheet of its own popup lies dimmed under it.
            const bool underSheet = std::any_of(seen.begin() + long(lower) + 1, seen.end(), sheet);
            // A 400x300 window with 400x200 of it covered has a share of 80000 / 120000, about
            // 0.67. The floor of 1 keeps an empty rectangle from dividing by zero.
            const float share = low.rect.Intersection(high.rect).Area() / std::max(low.rect.Area(), 1.f);
            if (!underSheet && share >= kCoveredShare && !high.rect.Inflated({kSlack, kSlack}).Contains(low.rect))
                flaws.push_back(Format("{0} peeks out from under {1}", low.popup->name, high.popup->name));
            for (const auto& [part, rect] : low.parts) {
                // A part wholly behind the upper window passes, unless it meets one of that
                // dialog's outlying parts; a part clear of both passes too.
                const bool beside =
                    (Meets(rect, high.rect) && !high.rect.Contains(rect)) ||
                    std::ranges::any_of(high.parts, [&](const auto& other) { return Meets(rect, other.second); });
                if (beside) flaws.push_back(Format("{0} shows beside {1}", part->Path(), high.popup->name));
            }
        }
    }
    return flaws;
}
