/*
 * Resolves a script's path to objects in the scene and picks a screen point where a tap would
 * reach one of them. Find starts at the world's root and narrows a set of scopes step by step
 * through Collect. TouchPoint walks Find's matches in order and returns the first point that
 * IsUncovered accepts. Nothing is cached, so each call reads the scene as it stands.
 */
#include "driver/Finder.h"

#include "platform/base/Lists.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/TextMesh.h"
#include "platform/scene/World.h"
#include "platform/text/Markup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"

namespace Finder {
namespace {

// Walks depth first, so a match comes before the matches inside it. An inactive or doomed child
// hides its whole subtree, and the parent itself is not tested.
void Collect(const GameObject& parent, std::string_view name, std::vector<GameObject*>& found) {
    for (GameObject* child : parent.Children()) {
        if (!child->IsActive() || child->IsDoomed()) continue;
        const bool matches =
            child->name.starts_with(name) && (child->name == name || child->name.substr(name.size()) == "(Clone)");
        // Scopes may lie inside one another: for "A/B" with an A within an A, a B in the inner one
        // is reached from both.
        if (matches && !Has(found, child)) found.push_back(child);
        Collect(*child, name, found);
    }
}

bool IsUncovered(const GameObject& object, Vec2 point) {
    if (!Rect{{}, Screen::Size()}.Contains(point)) return false;
    for (const GameObject* above = object.Parent(); above && above->GetBox(); above = above->Parent()) {
        if (above->GetBox()->clipsChildren && !above->GetBox()->ScreenRect().Contains(point)) return false;
    }
    const GameObject* hit = Canvas::HitTest(point);
    // Where nothing is hit, only an object without a box, or with one that does not block input,
    // passes.
    if (!hit) return !object.GetBox() || !object.GetBox()->blocksInput;
    return hit->IsWithin(object) || object.IsWithin(*hit);
}

}  // namespace

std::vector<GameObject*> Find(const std::string& path) {
    std::vector<GameObject*> found{&World::Get().Root()};
    for (const std::string& step : Split(path, '/')) {
        const std::vector<std::string> parts = Split(ReplaceAll(step, "]", ""), '[');
        for (const GameObject* scope : std::exchange(found, {})) Collect(*scope, parts[0], found);
        if (parts.size() == 1) continue;
        // Rounding y keeps a row together: centres (300, 100.2) and (50, 99.8) both land on 100,
        // so x puts the second first.
        std::ranges::stable_sort(found, {}, [](const GameObject* object) {
            const Vec2 center = ScreenRect(*object).Center();
            return std::pair(RoundToInt(center.y), center.x);
        });
        const int index = ParseInt(parts[1]).value_or(-1);
        found = IsIndexOf(found, index) ? std::vector{found[index]} : std::vector<GameObject*>();
    }
    return found;
}

Rect ScreenRect(const GameObject& object) {
    if (const Box* box = object.GetBox()) return box->ScreenRect();
    const Camera* camera = Camera::Main();
    return {camera ? camera->WorldToScreen(object.Position()) : Vec2(), {}};
}

std::optional<Vec2> TouchPoint(const std::string& path) {
    for (const GameObject* object : Find(path)) {
        const Rect rect = ScreenRect(*object);
        if (IsUncovered(*object, rect.Center())) return rect.Center();
        // The area outside a popup is covered in its middle.
        const Vec2 nearEdge = rect.origin + rect.size * Vec2{0.01f, 0.5f};
        // An object as wide as the screen gets a second try 1% in from its left edge, at x = 10
        // when it spans 0 to 1000.
        if (rect.size.x >= Screen::Size().x - 1 && IsUncovered(*object, nearEdge)) return nearEdge;
    }
    return std::nullopt;
}

bool StandInShows() {
    return !Find("StandInWindow").empty();
}

std::optional<std::string> TextOf(const GameObject& object) {
    if (!object.IsActive()) return std::nullopt;
    if (const Label* label = object.Get<Label>()) return Markup::Strip(label->GetText());
    if (const TextMesh* mesh = object.Get<TextMesh>()) return Markup::Strip(mesh->text);
    for (const GameObject* child : object.Children()) {
        // An empty label still ends the search, because its optional holds a value.
        if (std::optional<std::string> text = TextOf(*child)) return text;
    }
    return std::nullopt;
}

}  // namespace Finder
