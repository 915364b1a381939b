#pragma once

#include <functional>
#include <optional>
#include <vector>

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
    // Draws the world and then the canvases, leaving out what a higher canvas hides: all that lies under one that hides
    // the whole screen, and the largest rectangle that a higher one hides of each quad.
    static void DrawAll(const std::function<void()>& drawWorld);

    void OnEnable() override;

    // Higher orders lie on top.
    int sortingOrder;
    // 0 scales to the design's width, 1 to its height. Unset, the whole design fits on any screen.
    std::optional<float> matchWidthOrHeight;

private:
    // Adds the screen rectangles that this canvas hides wholly.
    void CollectHidden(std::vector<Rect>& hidden) const;
    static void CollectHidden(const GameObject& object, const Graphic::Target& parent, const std::optional<Rect>& clip,
                              std::vector<Rect>& hidden);
    static void Draw(const GameObject& object, Graphic::Target parent, const std::optional<Rect>& clip);
};
