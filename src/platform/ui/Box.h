#pragma once

#include <array>
#include <limits>
#include <optional>

#include "platform/scene/GameObject.h"

inline constexpr float kAuto = -1;
inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// Points of a rectangle, for anchors and alignment.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 0}, Top{0.5f, 0}, TopRight{1, 0};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 1}, Bottom{0.5f, 1}, BottomRight{1, 1};
}  // namespace Anchor

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Start() const { return {left, top}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
};

// A stack lays its children over each other, each at its anchor.
enum class Flow { Stack, Row, Column, Grid };

// Lengths are canvas units, with y downwards.
struct BoxStyle {
    // `kAuto` fits the content, and gives way when the parent is too small.
    Vec2 size{kAuto, kAuto};
    Vec2 minSize;
    Vec2 maxSize{kUnbounded, kUnbounded};
    // The share of the room that is left along a row or column.
    float grow = 0;
    // Stretches over the parent, by axis; along a row or column it counts as growing.
    std::array<bool, 2> fills{};
    // Lets a filling box be larger than its parent, as scrolled content is.
    std::array<bool, 2> overflows{};
    Insets margin;

    // A floating box takes no room in its parent's flow and ignores its padding.
    bool floating = false;
    // For floating boxes and in stacks: the box's pivot, by default the same point as the anchor, goes on the anchor.
    std::optional<Vec2> anchor;
    std::optional<Vec2> pivot;
    Vec2 offset;

    Flow flow = Flow::Stack;
    Insets padding;
    Vec2 spacing;
    // Where the children sit when there is room to spare.
    Vec2 align = Anchor::Center;
    // A grid has a fixed number of columns or rows, or else as many columns as fit.
    int columns = 0;
    int rows = 0;
    Vec2 cellSize;
};

// What a UI object looks like. An object has at most one.
class Graphic : public Component {
public:
    struct Target {
        Affine toScreen;
        Vec2 size;
        Color tint;
        // Pixels for each canvas unit while nothing is animating.
        float pixelsPerUnit;
    };

    Graphic();
    ~Graphic() override;

    virtual Vec2 NaturalSize(float maxWidth) = 0;
    virtual void Draw(const Target& target) = 0;
    // The part of its box, in the box's units, where drawing it leaves no pixel showing what lies behind.
    virtual std::optional<Rect> HiddenPart(const Target& /*target*/) const { return std::nullopt; }
    // The share by which drawing it darkens every pixel of its box alike, as a plain black veil does; else 0.
    virtual float Darkening(const Target& /*target*/) const { return 0; }
};

// The rectangle of a UI object. Changes are laid out before the next drawing, and only where they have an effect.
class Box : public Component {
public:
    Box();
    ~Box() override;
    // The object's box, added if it has none.
    static Box& Of(GameObject& object);

    const BoxStyle& Style() const { return style_; }
    BoxStyle& Edit();
    void Invalidate();
    // Brings the layout of this box's canvas up to date at once.
    void LayOutNow();
    // Counts the boxes that have been laid out; an idle screen adds none.
    static int LayoutCount();

    // Within the parent, as of the last layout.
    const Rect& Frame() const { return frame_; }
    Vec2 Size() const { return frame_.size; }
    Affine ToParent() const;
    Affine ToScreen() const;
    Rect ScreenRect() const { return ToScreen().Bounds({{}, Size()}); }
    // Shifts the object's local position so that its centre lies on the screen point.
    void CenterOnScreenPoint(Vec2 point);

    // Multiplies the colours of the object and of all below it.
    Color tint;
    // The point that the object scales and turns about.
    Vec2 transformOrigin = Anchor::Center;
    bool clipsChildren = false;
    // The pointer stops here and reaches nothing behind.
    bool blocksInput = false;

private:
    friend class Canvas;
    friend class Graphic;
    friend class BoxLayout;

    BoxStyle style_;
    Rect frame_;
    Graphic* graphic_ = nullptr;
    bool needsLayout_ = true;
    // The last measurement, which holds for any width from its own to the one it was offered.
    std::optional<Vec2> measured_;
    float measuredFor_ = 0;
};
