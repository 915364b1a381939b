#pragma once

#include "platform/scene/GameObject.h"

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};
};

// An orthographic view along its object's forward axis.
class Camera : public Component {
public:
    // Makes the scene's main camera, ten units before the origin. It shows 19.2 by 10.8 units or more.
    static Camera& CreateMain();
    // The first live camera tagged "MainCamera", or null.
    static Camera* Main();
    static void DrawAll();

    Vec2 WorldToScreen(Vec3 point) const;
    // The point of the plane z = `depth` under the screen point.
    Vec3 ScreenToWorld(Vec2 point, float depth = 0) const;
    Ray ScreenPointToRay(Vec2 point) const;

    void OnEnable() override;

    // Half the height that is shown; on a narrow screen it grows until the design's width fits.
    float orthographicSize = 5.4f;
    // The part of the screen, from 0 to 1, measured from its bottom left corner.
    Rect viewport{{0, 0}, {1, 1}};
    Color background = Color::Hex(0x2B2147);

private:
    Rect PixelRect() const;
    Affine ViewToScreen() const;
};
