#include "core/popup/PopupStack.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"

namespace {

// Parts of a lower window that come this near a higher one read as doubled beside it.
constexpr float kRoom = 40;
// Less than this is the same place.
constexpr float kSlack = 0.5f;

bool Near(const Rect& a, const Rect& b) {
    const auto close = [](Vec2 p, Vec2 q) { return std::abs(p.x - q.x) < kSlack && std::abs(p.y - q.y) < kSlack; };
    return close(a.origin, b.origin) && close(a.size, b.size);
}

// A dialog without a title shows no ribbon.
bool IsUntitledRibbon(const GameObject& part) {
    if (part.name != "Ribbon" || part.Children().empty()) return false;
    const Label* caption = part.Children().front()->Get<Label>();
    return caption && caption->GetText().empty();
}

void AddWindows(GameObject& object, std::vector<GameObject*>& windows) {
    for (GameObject* child : object.Children()) {
        if (!child->IsActive()) continue;
        if (child->name == "Window" && child->GetBox()) windows.push_back(child);
        AddWindows(*child, windows);
    }
}

}  // namespace

std::vector<GameObject*> WindowsOf(const GameObject& popup) {
    std::vector<GameObject*> windows;
    AddWindows(const_cast<GameObject&>(popup), windows);
    return windows;
}

std::vector<GameObject*> OutlyingParts(const GameObject& window) {
    std::vector<GameObject*> parts;
    const Rect frame{{}, Box::Of(const_cast<GameObject&>(window)).Size()};
    for (GameObject* child : window.Children()) {
        const Box* box = child->GetBox();
        if (box && box->Style().floating && !frame.Contains(box->Frame())) parts.push_back(child);
    }
    return parts;
}

Rect LayerRect(const GameObject& part) {
    Rect rect{{}, part.GetBox() ? part.GetBox()->Size() : Vec2{}};
    for (const GameObject* object = &part; object && object->GetBox() && !object->Get<Canvas>();
         object = object->Parent()) {
        rect.origin += object->GetBox()->Frame().origin;
    }
    return rect;
}

std::vector<GameObject*> PopupStack::Arrange(const std::vector<Shown>& shown) {
    std::vector<Window> windows;
    std::vector<GameObject*> toasts;
    std::vector<ToastStack::Popup> popups;
    const auto lastShaded = std::ranges::find_if(shown.rbegin(), shown.rend(), &Shown::shaded);
    const size_t dimmedBelow = size_t(shown.rend() - lastShaded) - (lastShaded != shown.rend() ? 1 : 0);
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown[i].toast) {
            toasts.push_back(shown[i].root);
            continue;
        }
        popups.push_back({shown[i].root, i < dimmedBelow});
        for (GameObject* window : WindowsOf(*shown[i].root)) windows.push_back({window, i});
    }
    CoverPeekingWindows(windows);
    TuckCoveredParts(windows);
    return toasts_.Place(toasts, popups, lastShaded != shown.rend());
}

// A window's own frame is the one it had before it grew, in the layer's units. Each grows over the lower ones of other
// popups that it covers at least half of as they will be once they have grown themselves, and again over those that
// it has then come to cover half of. Of a popup's windows only those that no sheet of its own lies on count.
void PopupStack::CoverPeekingWindows(const std::vector<Window>& windows) {
    std::vector<Grown> kept;
    std::vector<std::pair<Rect, size_t>> below;
    for (const Window& window : windows) {
        Box& box = Box::Of(*window.object);
        auto grown = std::ranges::find_if(grown_, [&](const Grown& entry) { return entry.window.Get() == &box; });
        const Rect own = grown != grown_.end() ? grown->ownFrame : LayerRect(*window.object);
        Rect cover = own;
        for (bool grew = own.Area() > 0; grew;) {
            grew = false;
            for (const auto& [lower, popup] : below) {
                if (popup == window.popup || lower.Area() <= 0 || cover.Contains(lower)) continue;
                if (cover.Intersection(lower).Area() >= kCoveredShare * lower.Area()) {
                    cover = cover.Union(lower);
                    grew = true;
                }
            }
        }
        if (own.Area() > 0 && !Near(cover, own)) {
            Grown entry = grown != grown_.end() ? *grown : Grown{box, box.Style(), own, own};
            if (!Near(entry.cover, cover)) Grow(entry, cover);
            kept.push_back(entry);
        } else if (grown != grown_.end()) {
            box.Edit() = grown->own;
        }
        // A window under a sheet of its own popup lies dimmed under it already: those above grow over the sheet.
        std::erase_if(below,
                      [&](const auto& lower) { return lower.second == window.popup && Overlap(lower.first, cover); });
        below.emplace_back(cover, window.popup);
    }
    grown_ = std::move(kept);
}

void PopupStack::Grow(Grown& grown, const Rect& cover) const {
    BoxStyle& style = grown.window->Edit();
    style = grown.own;
    for (int axis = 0; axis < 2; ++axis) {
        const float wanted = axis == 0 ? cover.size.x : cover.size.y;
        float& least = axis == 0 ? style.minSize.x : style.minSize.y;
        float& most = axis == 0 ? style.maxSize.x : style.maxSize.y;
        float& size = axis == 0 ? style.size.x : style.size.y;
        least = std::max(least, wanted);
        most = std::max(most, wanted);
        if (size != kAuto) size = std::max(size, wanted);
    }
    style.offset += cover.Center() - grown.ownFrame.Center();
    grown.cover = cover;
}

// From the top down, so that each window's parts are tested against all that lies above it in other popups.
void PopupStack::TuckCoveredParts(const std::vector<Window>& windows) {
    std::vector<Ref<GameObject>> tuck;
    std::vector<std::pair<Rect, size_t>> above;
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        const std::vector<GameObject*> parts = OutlyingParts(*window->object);
        std::vector<Rect> shownParts;
        for (GameObject* part : parts) {
            const bool wasTucked = std::ranges::find(tucked_, part, &Ref<GameObject>::Get) != tucked_.end();
            if (!part->IsActive() && !wasTucked) continue;
            const Rect rect = LayerRect(*part);
            if (IsUntitledRibbon(*part) || std::ranges::any_of(above, [&](const auto& upper) {
                    return upper.second != window->popup && Overlap(rect.Inflated({kRoom, kRoom}), upper.first);
                }))
                tuck.emplace_back(part);
            else
                shownParts.push_back(rect);
        }
        above.emplace_back(LayerRect(*window->object), window->popup);
        for (const Rect& part : shownParts) above.emplace_back(part, window->popup);
    }
    for (const Ref<GameObject>& part : tucked_) {
        if (part && std::ranges::find(tuck, part.Get(), &Ref<GameObject>::Get) == tuck.end()) part->SetActive(true);
    }
    for (const Ref<GameObject>& part : tuck) part->SetActive(false);
    tucked_ = std::move(tuck);
}
