#include "platform/ui/Canvas.h"

#include "platform/base/Lists.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/BoxLayout.h"

namespace {

// Outlines and glows reach this many pixels beyond their boxes.
constexpr float kOverhang = 40;
constexpr float kHalfPixel = 0.5f;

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

const Canvas* Canvas::Cover() {
    const std::vector<Canvas*> live = LiveCanvases();
    for (auto canvas = live.rbegin(); canvas != live.rend(); ++canvas) {
        const float scale = (*canvas)->Scale();
        if (HidesScreen((*canvas)->Host(), Affine::Scaling({scale, scale}), 1)) return *canvas;
    }
    return nullptr;
}

void Canvas::DrawAll(const Canvas* lowest) {
    const std::vector<Canvas*> live = LiveCanvases();
    for (auto canvas = lowest ? std::ranges::find(live, lowest) : live.begin(); canvas != live.end(); ++canvas) {
        const float scale = (*canvas)->Scale();
        Draw((*canvas)->Host(), {Affine::Scaling({scale, scale}), {}, {}, scale}, std::nullopt);
    }
}

void Canvas::OnEnable() {
    if (!Has(canvases, Ref(this))) canvases.emplace_back(this);
}

// Follows `Draw`: an upright graphic that hides all of its box, where the box holds the whole screen. A popup that is
// popping, fading or turning does not count.
bool Canvas::HidesScreen(const GameObject& object, const Affine& parent, float tint) {
    const Box* box = object.GetBox();
    if (!object.IsActive() || !box) return false;
    const Graphic::Target target{parent * box->ToParent(), box->Size(), Color{1, 1, 1, tint} * box->tint, 1};
    const bool upright = target.toScreen.x.y == 0 && target.toScreen.y.x == 0;
    const Rect bounds = target.toScreen.Bounds({{}, target.size});
    const Vec2 slack{kHalfPixel, kHalfPixel};
    const bool holdsScreen = bounds.origin.x <= slack.x && bounds.origin.y <= slack.y &&
                             bounds.Max().x >= Screen::Size().x - slack.x &&
                             bounds.Max().y >= Screen::Size().y - slack.y;
    if (!upright || target.tint.a < 1 || !holdsScreen) return false;
    if (box->graphic_ && box->graphic_->IsLive() && box->graphic_->Hides(target)) return true;
    return std::ranges::any_of(object.Children(),
                               [&](const GameObject* child) { return HidesScreen(*child, target.toScreen, 1); });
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
