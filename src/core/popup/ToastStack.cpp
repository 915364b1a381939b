#include "core/popup/ToastStack.h"

#include <algorithm>
#include <optional>
#include <span>

#include "core/popup/PopupStack.h"
#include "core/popup/dialogs/PopupBoxNotifiObjects.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Label.h"

namespace {

// Below the top bars of the scenes.
constexpr float kTop = 130;
constexpr Vec2 kCornerMargin{24, 14};
// Between toasts stacked on one another, and the least room to anything else.
constexpr float kGap = 12;
constexpr float kClearance = 4;
// Scene canvases lie below this order, the popup layers from it on.
constexpr int kFirstLayerOrder = 100;

struct Obstacle {
    Rect rect;
    // 0: a title or a toast, which no toast covers; 1: part of a popup that is not dimmed; 2: part of what is dimmed.
    int rank = 0;
};

bool Meets(const Rect& place, const Obstacle& obstacle, int rank) {
    return obstacle.rank <= rank && Overlap(place.Inflated({kClearance, kClearance}), obstacle.rect);
}

bool IsFree(const Rect& place, const std::vector<Obstacle>& obstacles, int rank) {
    return std::ranges::none_of(obstacles, [&](const Obstacle& obstacle) { return Meets(place, obstacle, rank); });
}

// Down the middle from the top, then up the right edge from the bottom corner: the first free place of the toast's
// size on the screen, at the edges of what is in the way.
std::optional<Vec2> FreePlace(Vec2 size, Vec2 screen, const std::vector<Obstacle>& obstacles, int rank) {
    const float middle = (screen.x - size.x) / 2;
    std::vector<float> down{kTop};
    const float right = screen.x - kCornerMargin.x - size.x;
    std::vector<float> up{screen.y - kCornerMargin.y - size.y};
    for (const Obstacle& obstacle : obstacles) {
        down.push_back(obstacle.rect.Max().y + kGap);
        up.push_back(obstacle.rect.origin.y - kGap - size.y);
    }
    std::ranges::sort(down);
    std::ranges::sort(up, std::greater{});
    for (const float y : down) {
        const Rect place{{middle, y}, size};
        if (y >= kTop && place.Max().y <= screen.y && IsFree(place, obstacles, rank)) return place.origin;
    }
    for (const float y : up) {
        const Rect place{{right, y}, size};
        if (y >= kTop && IsFree(place, obstacles, rank)) return place.origin;
    }
    return std::nullopt;
}

// The texts and controls of the scene, in the layers' units.
void AddScene(std::vector<Obstacle>& obstacles, const Affine& fromScreen, int rank) {
    GameObject& root = World::Get().Root();
    const auto add = [&](const Component& thing) {
        const GameObject& object = thing.Host();
        const Canvas* canvas = object.GetInParents<Canvas>();
        if (!object.IsActiveInTree() || !canvas || canvas->sortingOrder >= kFirstLayerOrder) return;
        const Box* box = object.GetBox();
        if (box && box->Size().x > 0) obstacles.push_back({fromScreen.Bounds(box->ScreenRect()), rank});
    };
    for (const Label* label : root.GetAllInChildren<Label>()) {
        if (!label->GetText().empty()) add(*label);
    }
    for (const Control* control : root.GetAllInChildren<Control>()) add(*control);
}

// Each toast from the oldest on at its first free place; false when one finds none. A single toast that finds none
// still shows, at the top.
bool PlaceEach(std::span<GameObject* const> toasts, Vec2 screen, std::vector<Obstacle> obstacles) {
    for (GameObject* toast : toasts) {
        PopupBoxNotifiObjects* notice = toast->Get<PopupBoxNotifiObjects>();
        if (!notice) continue;
        Box& panel = notice->Panel();
        panel.LayOutNow();
        const Vec2 size = panel.Size();
        std::optional<Vec2> place;
        // Covering nothing else, then only what is dimmed, then all but titles and toasts.
        for (int rank = 2; rank >= 0 && !place; --rank) place = FreePlace(size, screen, obstacles, rank);
        if (!place && toasts.size() > 1) return false;
        const Vec2 origin = place.value_or(Vec2{(screen.x - size.x) / 2, kTop});
        notice->PlaceAt(origin);
        obstacles.push_back({{origin, size}, 0});
    }
    return true;
}

}  // namespace

std::vector<GameObject*> ToastStack::Place(const std::vector<GameObject*>& toasts, const std::vector<Popup>& popups,
                                           bool sceneDimmed) {
    std::vector<const GameObject*> seen(toasts.begin(), toasts.end());
    for (const Popup& popup : popups) seen.push_back(popup.root);
    if (toasts.empty() || seen == seen_) return {};
    seen_ = std::move(seen);

    std::vector<Obstacle> obstacles;
    for (const Popup& popup : popups) {
        for (GameObject* window : WindowsOf(*popup.root)) {
            Box::Of(*window).LayOutNow();
            obstacles.push_back({LayerRect(*window), popup.dimmed ? 2 : 1});
            for (const GameObject* part : OutlyingParts(*window)) {
                if (part->IsActive()) obstacles.push_back({LayerRect(*part), 0});
            }
        }
    }
    Box& first = Box::Of(*toasts.front());
    first.LayOutNow();
    AddScene(obstacles, first.ToScreen().Inverse(), sceneDimmed ? 2 : 1);

    const Vec2 screen = first.Size();
    // More toasts than fit at once: the oldest give way, so that none covers another.
    const std::span<GameObject* const> all(toasts);
    size_t oldest = 0;
    while (!PlaceEach(all.subspan(oldest), screen, obstacles) && oldest + 1 < toasts.size()) ++oldest;
    return {toasts.begin(), toasts.begin() + std::ptrdiff_t(oldest)};
}
