/*
 * Computes a camera's viewport once when enabled, and turns billboards towards or away from the
 * main camera.
 */
#include "effects/components/CameraEffects.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"

namespace {

constexpr float kDesignAspect = 0.5625f;

Ref<GameObject> MainCameraObject() {
    return Ref(Camera::Main())->Host();
}

}  // namespace

void CamaraScape::OnEnable() {
    Rect& viewport = Host().Require<Camera>().viewport;
    const float aspect = Screen::Size().x / Screen::Size().y / kDesignAspect;
    if (aspect < 1) {
        // A third of the missing height becomes the band: an aspect of 0.7 gives a height of 0.9.
        viewport.size.y = aspect + (1 - aspect) / 3 * 2;
        viewport.origin.y = 0;
    } else {
        viewport.size.x = 1 / aspect;
        viewport.origin.x = (1 - viewport.size.x) * 0.5f;
    }
}

void BillboardScript::OnStart() {
    cmr = MainCameraObject();
}

void BillboardRotateScript::OnStart() {
    Host().LookAt(MainCameraObject()->Position());
    // Drops the tilt that LookAt gave and keeps the heading, reversed.
    Host().SetRotation(Quat::FromEuler({0, Host().Rotation().Euler().y + 180, 0}));
}
