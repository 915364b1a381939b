/*
 * Shades the screen around the openings of a mask and animates the hand. Build makes four shades
 * and a frame for each spot once; OnLateFrame measures the spots anew each time and moves those
 * parts, so the openings follow whatever moves beneath them. RectOf turns widgets and world
 * objects alike into rectangles in canvas units, counted from the top left with y growing
 * downwards. At least one spot is required, since the first and last openings steer the hand.
 */
#include "battle/tutorial/TutoMask.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"

namespace {

constexpr Color kShade = Color::Hex(0x140E28, 0.55f);
constexpr float kWidgetMargin = 8;
// The frame covers the square corners of the opening.
constexpr float kFrameOutset = 11;
constexpr double kGestureSeconds = 1.6;

// A negative size becomes zero, as when an opening starts at x = -8 and nothing is left to shade
// beside it. An unchanged box is not edited, which spares a resting mask the work in each frame.
void Place(Box& box, Vec2 from, Vec2 to) {
    const Vec2 size{std::max(0.f, to.x - from.x), std::max(0.f, to.y - from.y)};
    if (box.Style().offset == from && box.Style().size == size) return;
    box.Edit().offset = from;
    box.Edit().size = size;
}

}  // namespace

void TutoMask::Build() {
    ui::Nodes parts;
    windows_.resize(spots_.size());
    for (Window& window : windows_) {
        for (Ref<Box>& shade : window.shades) {
            parts.push_back(ui::Solid(kShade).At(Anchor::TopLeft).BlockInput().Bind(shade));
        }
    }
    for (Window& window : windows_) {
        parts.push_back(ui::Image("UI/Kit/Highlight").At(Anchor::TopLeft).Bind(window.frame));
    }
    // The last part is the only frame here, and its button covers the opening and moves along with
    // it. With two spots the openings stay free, so that the real drag reaches the game.
    if (spots_.size() == 1) {
        parts.back().Add(ui::Tappable({}).Name("btTutoSpot").Overlay().OnClick(this, [this] { onTap.Publish(); }));
    }
    const Sprite hand("UI/Icon/Hand");
    parts.push_back(ui::Icon(hand, 120).At(Anchor::TopLeft).Pivot(hand.Pivot()).Origin(hand.Pivot()).Bind(hand_));
    ui::FullScreen(*this, parts);
}

void TutoMask::OnLateFrame() {
    const Vec2 screen = Screen::Size() / Host().GetInParents<Canvas>()->Scale();
    std::vector<Rect> openings;
    for (const TutoSpot& spot : spots_) openings.push_back(RectOf(spot));
    // Comes before the sorting, because the drag follows the order of the spots even when it goes
    // from right to left.
    MoveHand(openings.front().Center(), openings.back().Center());

    // Each opening gets a vertical strip of the screen, which is shaded around it.
    std::ranges::sort(openings, {}, [](const Rect& opening) { return opening.origin.x; });
    float left = 0;
    for (size_t i = 0; i < openings.size(); ++i) {
        const Vec2 from = openings[i].origin;
        const Vec2 to = openings[i].Max();
        // With openings at x 100 to 200 and 500 to 600 on a screen 1000 wide, the strips are 0 to
        // 500 and 500 to 1000. The left shade of the second strip then has no width.
        const float right = i + 1 < openings.size() ? openings[i + 1].origin.x : screen.x;
        const auto& [shades, frame] = windows_[i];
        // The side shades take the full height and the other two just the width of the opening.
        // Overlapping shades would show as darker patches, as the colour is translucent.
        Place(*shades[0], {left, 0}, {from.x, screen.y});
        Place(*shades[1], {to.x, 0}, {right, screen.y});
        Place(*shades[2], {from.x, 0}, {to.x, from.y});
        Place(*shades[3], {from.x, to.y}, {to.x, screen.y});
        Place(*frame, from - Vec2{kFrameOutset, kFrameOutset}, to + Vec2{kFrameOutset, kFrameOutset});
        left = right;
    }
}

// In canvas units, on whole pixels, so that no seam shows between the shades.
Rect TutoMask::RectOf(const TutoSpot& spot) const {
    const float scale = Host().GetInParents<Canvas>()->Scale();
    Vec2 from;
    Vec2 to;
    if (const Box* widget = spot.object->GetBox()) {
        // Scaled up because ScreenRect is in pixels; the division in snap brings it back to 8
        // canvas units.
        const Vec2 margin = Vec2{kWidgetMargin, kWidgetMargin} * scale;
        from = widget->ScreenRect().origin - margin;
        to = widget->ScreenRect().Max() + margin;
    } else {
        // World y grows upwards, so subtracting this vector gives the upper left corner and adding
        // it the lower right. For a tile of 1.56 by 1.6 the upper left lies at -0.78, +0.8 from
        // the centre.
        const Vec3 toCorner{spot.worldSize.x / 2, -spot.worldSize.y / 2, 0};
        from = Camera::Main()->WorldToScreen(spot.object->Position() - toCorner);
        to = Camera::Main()->WorldToScreen(spot.object->Position() + toCorner);
    }
    const auto snap = [scale](Vec2 point) { return Vec2{std::round(point.x), std::round(point.y)} / scale; };
    return {snap(from), snap(to) - snap(from)};
}

// Presses, travels and lets go; with one spot that is a tap.
void TutoMask::MoveHand(Vec2 from, Vec2 to) {
    // Runs on real time, so the hand keeps moving while game time stands still.
    const auto phase = float(std::fmod((Time::RealNow() - shownAt_) / kGestureSeconds, 1));
    // In a cycle of 1.6 seconds the hand travels from 0.32 to 1.2 seconds. It is fully pressed
    // from 0.24 to 1.28 and released by 1.52, so it jumps back to the start unpressed.
    const float travel = Eased(Ease::InOut, Clamp01((phase - 0.2f) / 0.55f));
    const float press = Clamp01(phase / 0.15f) * Clamp01((0.95f - phase) / 0.15f);
    hand_->localPosition = Vec3::From(Lerp(from, to, travel) + Vec2{0, 20});
    hand_->localScale = Vec3::All(Lerp(1.15f, 0.9f, press));
}
