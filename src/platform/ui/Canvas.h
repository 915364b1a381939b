#pragma once

#include <array>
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
    // Draws the world and then the canvases, leaving out what is drawn over later: all that lies under something that
    // hides the whole screen, and of each quad the few largest rectangles that something later hides. A black veil over
    // the whole screen darkens what lies under it instead of being drawn. `drawWorld` clears the screen too.
    static void DrawAll(const std::function<void()>& drawWorld);

    void OnEnable() override;

    // Higher orders lie on top.
    int sortingOrder;
    // 0 scales to the design's width, 1 to its height. Unset, the whole design fits on any screen.
    std::optional<float> matchWidthOrHeight;

private:
    // What is left out of a step: the rectangles, hidden by later steps, that cover most of what it may draw.
    struct Holes {
        static constexpr size_t kMost = 4;
        std::array<Rect, kMost> rects;
        size_t count = 0;

        // Keeps the rectangle if it covers more of the reach than one of those kept.
        void Offer(const Rect& rect, const Rect& reach);
    };
    // One graphic, or world model, to draw, with the clip it is drawn in, the screen rectangle it hides wholly, and
    // how much it darkens the whole screen when it is a black veil over it. The holes and the brightness that it is
    // drawn with follow from the steps after it.
    struct Step {
        Graphic* graphic;
        const GameObject* model;
        Graphic::Target target;
        std::optional<Rect> clip;
        std::optional<Rect> hidden;
        float veil;
        Holes holes{};
        float brightness = 1;
    };
    // Adds what the object and all below it draw, in the order they are drawn.
    static void Gather(const GameObject& object, const Graphic::Target& parent, const std::optional<Rect>& clip,
                       std::vector<Step>& steps);
};
