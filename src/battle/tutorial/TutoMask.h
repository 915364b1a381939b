#pragma once

#include <array>
#include <vector>

#include "platform/base/Time.h"
#include "platform/ui/Kit.h"

// A place that a tutorial step is about: a widget, or the area of that size around an object of the world.
struct TutoSpot {
    Ref<GameObject> object;
    Vec2 worldSize;
};

// Dims and blocks the screen but for one or two spots, and has a hand show what to do: tap the one, or drag from the
// first to the second. Two spots must lie side by side.
class TutoMask : public Component {
public:
    explicit TutoMask(std::vector<TutoSpot> spots) : spots_(std::move(spots)) {}

    void Build();
    void OnEnable() override { shownAt_ = Time::RealNow(); }
    void OnLateFrame() override;

    // A single spot was tapped. The widget under it hears nothing.
    Subject<> onTap;

private:
    // The shade to the left, right, top and bottom of a spot, and its frame.
    struct Window {
        std::array<Ref<Box>, 4> shades;
        Ref<Box> frame;
    };

    Rect RectOf(const TutoSpot& spot) const;
    void MoveHand(Vec2 from, Vec2 to);

    std::vector<TutoSpot> spots_;
    std::vector<Window> windows_;
    Ref<GameObject> hand_;
    double shownAt_ = 0;
};
