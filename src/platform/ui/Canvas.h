#pragma once

#include <optional>

#include "platform/ui/Box.h"

// The root of a tree of UI objects, as large as the screen and drawn over the world. A child without a box is drawn
// as a world model standing on its parent's centre.
class Canvas : public Component {
public:
    explicit Canvas(int order = 0);

    // Pixels for each canvas unit.
    float Scale() const;
    void LayOut();

    // The topmost UI object under the screen point that blocks input, or null.
    static GameObject* HitTest(Vec2 point);
    static void LayOutAll();
    // The topmost canvas that hides the whole screen, under which neither canvases nor the world need drawing; or null.
    static const Canvas* Cover();
    // Draws the canvases from `lowest` up, or all.
    static void DrawAll(const Canvas* lowest = nullptr);

    void OnEnable() override;

    // Higher orders lie on top.
    int sortingOrder;
    // 0 scales to the design's width, 1 to its height. Unset, the whole design fits on any screen.
    std::optional<float> matchWidthOrHeight;

private:
    static bool HidesScreen(const GameObject& object, const Affine& parent, float tint);
    static void Draw(const GameObject& object, Graphic::Target parent, const std::optional<Rect>& clip);
};
