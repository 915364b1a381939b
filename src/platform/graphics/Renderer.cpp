/*
 * Draws a tree of objects in two passes. DrawWorld turns the view and eye into a starting Pose,
 * Collect walks down the tree composing poses and gathers items, and DrawSorted orders and draws
 * them. A live sorting group opens an inner list, so its parts are sorted only among themselves.
 */
#include "platform/graphics/Renderer.h"

#include <tuple>

#include "platform/graphics/Screen.h"

namespace {

// An object's axes and origin as the camera sees them.
struct Pose {
    Vec3 x, y, z, origin;

    Vec3 Along(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Pose Of(const GameObject& child) const {
        const auto axis = [&](Vec3 unit) { return Along(child.localRotation * (unit * child.localScale)); };
        return {axis({1, 0, 0}), axis({0, 1, 0}), axis({0, 0, 1}), origin + Along(child.localPosition)};
    }
};

// A renderer, or a sorting group with its parts.
struct Item {
    std::tuple<SortingLayer, int, float, float> key;
    const Renderer* renderer = nullptr;
    Affine toView;
    Color tint;
    std::vector<Item> parts;
};

void Collect(const GameObject& object, const Pose& parent, std::vector<Item>* items) {
    if (!object.IsActive() || object.GetBox()) return;
    const Renderer* renderer = object.GetRenderer();
    if (!renderer && object.Children().empty()) return;
    const Pose pose = parent.Of(object);
    if (const SortingGroup* group = object.GetSortingGroup(); group && group->IsLive()) {
        // Keys sort upwards and later items cover earlier ones, hence the minus below: a group at
        // y -2 gets 2 and covers one at y 1, which gets -1.
        const float height = group->sortsByHeight ? pose.origin.y : 0;
        items->push_back(
            {.key = {group->sortingLayer, group->sortingOrder, -height, -pose.origin.z}, .tint = group->color});
        // From here this object's own renderer and its children land in the group's list. The
        // pointer holds because the outer list does not grow until this call returns.
        items = &items->back().parts;
    }
    if (renderer && renderer->IsLive()) {
        const Affine toView{pose.x.XY() / kPixelsPerUnit, -pose.y.XY() / kPixelsPerUnit, pose.origin.XY()};
        items->push_back({{renderer->sortingLayer, renderer->sortingOrder, 0, -pose.origin.z}, renderer, toView});
    }
    for (const GameObject* child : object.Children()) Collect(*child, pose, items);
}

void DrawSorted(std::vector<Item>& items, const Affine& toScreen, Color tint) {
    if (!std::ranges::is_sorted(items, {}, &Item::key)) std::ranges::stable_sort(items, {}, &Item::key);
    for (Item& item : items) {
        if (item.renderer) item.renderer->Draw(toScreen * item.toView, tint);
        DrawSorted(item.parts, toScreen, tint * item.tint);
    }
}

}  // namespace

float Renderer::RasterScale(const Affine& toScreen) {
    const float zoom = std::sqrt(toScreen.x.Length() * toScreen.y.Length()) / Screen::Scale();
    // Steps are half octaves: zoom 1.1 gives ceil(0.28 - 0.4) = 0, so scale 1, but 1.2 gives
    // ceil(0.53 - 0.4) = 1, so about 1.41. The floor of 0.2 also keeps zero out of the logarithm.
    const float halfOctaves = std::ceil(2 * std::log2(std::max(zoom, 0.2f)) - 0.4f);
    return Screen::Scale() * std::exp2(halfOctaves / 2);
}

void DrawWorld(const GameObject& object, const Affine& toScreen, Color tint, Quat view, Vec3 eye) {
    std::vector<Item> items;
    Collect(object, {view * Vec3{1, 0, 0}, view * Vec3{0, 1, 0}, view * Vec3{0, 0, 1}, view * -eye}, &items);
    DrawSorted(items, toScreen, tint);
}
