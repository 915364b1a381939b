/*
 * Keeps a list of cameras in the order they were last enabled, and draws the world once for each
 * live one, later ones over earlier ones. World and screen points convert through the host's
 * position and rotation and one view-to-screen transform, which drawing shares, so picking agrees
 * with what is shown.
 */
#include "platform/graphics/Camera.h"

#include "platform/graphics/Painter.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/World.h"

namespace {

constexpr const char* kMainTag = "MainCamera";

std::vector<Ref<Camera>> cameras;

}  // namespace

Camera& Camera::CreateMain() {
    GameObject& object = GameObject::Create("Main Camera");
    object.tag = kMainTag;
    object.localPosition = {0, 0, -10};
    return object.Add<Camera>();
}

Camera* Camera::Main() {
    for (const Ref<Camera>& camera : cameras) {
        if (camera && camera->IsLive() && camera->Host().tag == kMainTag) return camera.Get();
    }
    // While its scene is being set up, the camera may not have been enabled yet.
    const GameObject* object = GameObject::FindWithTag(kMainTag);
    return object ? object->Get<Camera>() : nullptr;
}

void Camera::DrawAll() {
    for (const Ref<Camera>& camera : cameras) {
        if (!camera || !camera->IsLive()) continue;
        const GameObject& eye = camera->Host();
        // Clearing ignores the clip and wipes the whole screen, so only a full-screen camera at
        // the front may do it; the others fill just their own rectangle.
        if (camera == cameras.front() && camera->viewport.size == Vec2{1, 1}) {
            Painter::Clear(camera->background);
        } else {
            Painter::SetClip(camera->PixelRect());
            Painter::Quad({.color = camera->background}, camera->PixelRect());
        }
        DrawWorld(World::Get().Root(), camera->ViewToScreen(), {}, eye.Rotation().Inverse(), eye.Position());
        Painter::SetClip(std::nullopt);
    }
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    return ViewToScreen() * (Host().Rotation().Inverse() * (point - Host().Position())).XY();
}

Vec3 Camera::ScreenToWorld(Vec2 point, float depth) const {
    const Ray ray = ScreenPointToRay(point);
    // A ray along the plane never meets it, so its origin stands in for a division by zero. From z
    // = -10 with direction z = 1, depth 0 lies 10 steps along.
    return ray.direction.z == 0 ? ray.origin : ray.origin + ray.direction * ((depth - ray.origin.z) / ray.direction.z);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return {Host().Position() + Host().Rotation() * Vec3::From(ViewToScreen().Inverse() * point), Host().Forward()};
}

void Camera::OnEnable() {
    // Enabling again moves a camera to the end instead of listing it twice, and sheds dead
    // references.
    std::erase_if(cameras, [this](const Ref<Camera>& camera) { return !camera || camera == this; });
    cameras.emplace_back(this);
}

Rect Camera::PixelRect() const {
    // The viewport counts up from the bottom, the screen down from the top: origin y 0 with height
    // 0.5 starts at 0.5, the lower half.
    return {Vec2{viewport.origin.x, 1 - viewport.Max().y} * Screen::Size(), viewport.size * Screen::Size()};
}

Affine Camera::ViewToScreen() const {
    const float scale = Screen::Scale() * Screen::kDesignSize.y / (2 * orthographicSize);
    return {{scale, 0}, {0, -scale}, PixelRect().Center()};
}
