#include "platform/ui/Canvas.h"

#include "platform/base/Lists.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/BoxLayout.h"

namespace {

// Outlines and glows reach this many pixels beyond their boxes.
constexpr float kOverhang = 40;

std::vector<Ref<Canvas>> canvases;

// From the bottom to the top.
std::vector<Canvas*> LiveCanvases() {
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    std::vector<Canvas*> live;
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas->IsLive()) live.push_back(canvas.Get());
    }
    std::ranges::stable_sort(live, {}, &Canvas::sortingOrder);
    return live;
}

GameObject* Hit(GameObject& object, Vec2 pointInParent) {
    const Box* box = object.GetBox();
    if (!box || !object.IsActive() || object.localScale.x * object.localScale.y == 0) return nullptr;
    const Vec2 point = box->ToParent().Inverse() * pointInParent;
    const bool inside = Rect{{}, box->Size()}.Contains(point);
    if (box->clipsChildren && !inside) return nullptr;
    const std::vector<GameObject*>& children = object.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (GameObject* hit = Hit(**child, point)) return hit;
    }
    return inside && box->blocksInput ? &object : nullptr;
}

bool IsOutside(const Rect& rect, const Rect& clip) {
    const Vec2 overhang{kOverhang, kOverhang};
    const Vec2 shared = Rect{rect.origin - overhang, rect.size + overhang * 2}.Intersection(clip).size;
    return shared.x <= 0 || shared.y <= 0;
}

}  // namespace

Canvas::Canvas(int order) : sortingOrder(order) {
    Box::Of(Host());
}

float Canvas::Scale() const {
    if (!matchWidthOrHeight) return Screen::Scale();
    return std::pow(Screen::Size().x / Screen::kDesignSize.x, 1 - *matchWidthOrHeight) *
           std::pow(Screen::Size().y / Screen::kDesignSize.y, *matchWidthOrHeight);
}

void Canvas::LayOut() {
    BoxLayout::Arrange(*Host().GetBox(), {{}, Screen::Size() / Scale()});
}

GameObject* Canvas::HitTest(Vec2 point) {
    const std::vector<Canvas*> live = LiveCanvases();
    for (auto canvas = live.rbegin(); canvas != live.rend(); ++canvas) {
        if (GameObject* hit = Hit((*canvas)->Host(), point / (*canvas)->Scale())) return hit;
    }
    return nullptr;
}

void Canvas::LayOutAll() {
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas && canvas->IsLive()) canvas->LayOut();
    }
}

void Canvas::DrawAll() {
    for (const Canvas* canvas : LiveCanvases()) {
        const float scale = canvas->Scale();
        Draw(canvas->Host(), {Affine::Scaling({scale, scale}), {}, {}, scale}, std::nullopt);
    }
}

void Canvas::OnEnable() {
    if (!Has(canvases, Ref(this))) canvases.emplace_back(this);
}

void Canvas::Draw(const GameObject& object, Graphic::Target parent, const std::optional<Rect>& clip) {
    if (!object.IsActive()) return;
    const Box* box = object.GetBox();
    if (!box) {
        const Affine stage{{kPixelsPerUnit, 0}, {0, -kPixelsPerUnit}, parent.size / 2};
        return DrawWorld(object, parent.toScreen * stage, parent.tint);
    }
    // Only a lasting enlargement earns finer textures; a squash or a bounce does not.
    const float zoom = std::abs(object.localScale.y);
    const Graphic::Target target{parent.toScreen * box->ToParent(), box->Size(), parent.tint * box->tint,
                                 parent.pixelsPerUnit * (zoom > 1.35f ? std::ceil(zoom) : 1)};
    if (target.tint.a <= 0) return;
    const Rect bounds = target.toScreen.Bounds({{}, target.size});
    if (box->graphic_ && box->graphic_->IsLive() && !(clip && IsOutside(bounds, *clip))) box->graphic_->Draw(target);

    const std::optional<Rect> inner = box->clipsChildren ? bounds.Intersection(clip.value_or(bounds)) : clip;
    if (box->clipsChildren) Painter::SetClip(inner);
    for (const GameObject* child : object.Children()) Draw(*child, target, inner);
    if (box->clipsChildren) Painter::SetClip(clip);
}
