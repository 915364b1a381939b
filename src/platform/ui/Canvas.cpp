#include "platform/ui/Canvas.h"

#include "platform/base/Lists.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/BoxLayout.h"

namespace {

// Outlines and glows reach this many pixels beyond their boxes.
constexpr float kOverhang = 40;
constexpr float kHalfPixel = 0.5f;
constexpr float kHoleEdge = 2;
// A hole that covers fewer square pixels of a step is not worth its cuts.
constexpr float kLeastHole = 1024;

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

bool HoldsScreen(const Rect& rect) {
    return rect.origin.x <= kHalfPixel && rect.origin.y <= kHalfPixel &&
           rect.Max().x >= Screen::Size().x - kHalfPixel && rect.Max().y >= Screen::Size().y - kHalfPixel;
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

void Canvas::DrawAll(const std::function<void()>& drawWorld) {
    static std::vector<Step> steps;
    steps.clear();
    for (Canvas* canvas : LiveCanvases()) {
        const float scale = canvas->Scale();
        Gather(canvas->Host(), {Affine::Scaling({scale, scale}), {}, {}, scale}, std::nullopt, steps);
    }
    // Back to front: each step's holes are the largest rectangles of what later steps hide that lie where it draws, and
    // its brightness what the black veils over the whole screen after it leave. A veil is not drawn: what lies under it
    // is drawn darker, which looks the same. Nothing before the last step that hides the whole screen needs drawing,
    // the world included.
    static std::vector<Rect> hiddenLater;
    hiddenLater.clear();
    const Rect screen{{}, Screen::Size()};
    const auto holesIn = [&](const Rect& reach) {
        Holes holes;
        for (const Rect& rect : hiddenLater) holes.Offer(rect, reach);
        return holes;
    };
    float light = 1;
    std::optional<size_t> cover;
    for (size_t index = steps.size(); index-- > 0;) {
        Step& step = steps[index];
        const Vec2 overhang{kOverhang, kOverhang};
        const Rect bounds = step.target.toScreen.Bounds({{}, step.target.size});
        step.holes = holesIn(step.graphic ? Rect{bounds.origin - overhang, bounds.size + overhang * 2} : screen);
        step.brightness = light;
        if (step.veil > 0) light *= 1 - step.veil;
        if (const std::optional<Rect>& rect = step.hidden) {
            if (HoldsScreen(*rect) && !cover) cover = index;
            // A hole is a little smaller than what hides it, so that no seam shows where its edge falls between pixels.
            const Vec2 edge{kHoleEdge, kHoleEdge};
            if (rect->size.x > 2 * kHoleEdge && rect->size.y > 2 * kHoleEdge) {
                hiddenLater.push_back({rect->origin + edge, rect->size - edge * 2});
            }
        }
    }
    const auto setHoles = [](const Holes& holes) { Painter::SetHoles(std::span(holes.rects).first(holes.count)); };
    if (!cover) {
        setHoles(holesIn(screen));
        Painter::SetBrightness(light);
        drawWorld();
    }
    std::optional<Rect> clip;
    for (size_t index = cover.value_or(0); index < steps.size(); ++index) {
        const Step& step = steps[index];
        if (step.veil > 0) continue;
        if (step.clip != clip) Painter::SetClip(clip = step.clip);
        setHoles(step.holes);
        Painter::SetBrightness(step.brightness);
        if (step.graphic) {
            step.graphic->Draw(step.target);
        } else {
            DrawWorld(*step.model, step.target.toScreen, step.target.tint);
        }
    }
    Painter::SetClip(std::nullopt);
    Painter::SetHoles({});
    Painter::SetBrightness(1);
}

void Canvas::Holes::Offer(const Rect& rect, const Rect& reach) {
    const auto covered = [&](const Rect& hole) {
        const Vec2 shared = hole.Intersection(reach).size;
        return shared.x * shared.y;
    };
    const float area = covered(rect);
    if (area < kLeastHole) return;
    size_t place = count;
    while (place > 0 && covered(rects[place - 1]) < area) --place;
    if (place == kMost) return;
    if (count < kMost) ++count;
    std::move_backward(rects.begin() + place, rects.begin() + count - 1, rects.begin() + count);
    rects[place] = rect;
}

void Canvas::OnEnable() {
    if (!Has(canvases, Ref(this))) canvases.emplace_back(this);
}

// A popup that is fading or turning hides nothing; one that is popping hides what it covers at the moment.
void Canvas::Gather(const GameObject& object, const Graphic::Target& parent, const std::optional<Rect>& clip,
                    std::vector<Step>& steps) {
    if (!object.IsActive()) return;
    const Box* box = object.GetBox();
    if (!box) {
        const Affine stage{{kPixelsPerUnit, 0}, {0, -kPixelsPerUnit}, parent.size / 2};
        steps.push_back({nullptr, &object, {parent.toScreen * stage, {}, parent.tint, 0}, clip, std::nullopt, 0});
        return;
    }
    // Only a lasting enlargement earns finer textures; a squash or a bounce does not.
    const float zoom = std::abs(object.localScale.y);
    const Graphic::Target target{parent.toScreen * box->ToParent(), box->Size(), parent.tint * box->tint,
                                 parent.pixelsPerUnit * (zoom > 1.35f ? std::ceil(zoom) : 1)};
    if (target.tint.a <= 0) return;
    const Rect bounds = target.toScreen.Bounds({{}, target.size});
    if (box->graphic_ && box->graphic_->IsLive() && !(clip && IsOutside(bounds, *clip))) {
        std::optional<Rect> hidden;
        const bool upright = target.toScreen.IsUpright();
        const bool veilsScreen = upright && !clip && HoldsScreen(bounds);
        if (const std::optional<Rect> part =
                upright && target.tint.a >= 1 ? box->graphic_->HiddenPart(target) : std::nullopt) {
            const Rect onScreen = target.toScreen.Bounds(*part);
            const Rect rect = clip ? onScreen.Intersection(*clip) : onScreen;
            if (rect.size.x > 0 && rect.size.y > 0) hidden = rect;
        }
        steps.push_back(
            {box->graphic_, nullptr, target, clip, hidden, veilsScreen ? box->graphic_->Darkening(target) : 0});
    }
    const std::optional<Rect> inner = box->clipsChildren ? bounds.Intersection(clip.value_or(bounds)) : clip;
    for (const GameObject* child : object.Children()) Gather(*child, target, inner, steps);
}
