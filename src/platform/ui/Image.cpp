/*
 * Measures and draws a sprite or a plain colour in its box, and reports what it hides or darkens
 * so that covered drawing can be left out. Draw and HiddenPart have to agree: a part reported as
 * hidden but not painted opaquely would leave a gap.
 */
#include "platform/ui/Image.h"

void Image::SetSprite(Sprite sprite) {
    if (sprite.Size() != sprite_.Size() || sprite.IsSliced() != sprite_.IsSliced()) Box::Of(Host()).Invalidate();
    sprite_ = sprite;
}

Vec2 Image::NaturalSize(float maxWidth) {
    if (!sprite_ || sprite_.IsSliced() || fit != Fit::Contain) return {};
    const Vec2 own = sprite_.Size();
    const Vec2 wanted = Box::Of(Host()).Style().size;
    // A set width wins over a set height: 200 by 100 with a width of 50 becomes 50 by 25.
    if (wanted.x != kAuto) return own * (wanted.x / own.x);
    return own * std::min(wanted.y != kAuto ? wanted.y / own.y : 1, maxWidth / own.x);
}

void Image::Draw(const Target& target) {
    Brush brush{nullptr, target.toScreen, color * target.tint, additive};
    if (flipX) brush.toScreen = brush.toScreen * Affine{{-1, 0}, {0, 1}, {target.size.x, 0}};
    if (fit == Fit::Solid) return Painter::Quad(brush, {{}, target.size});
    if (!sprite_) return;
    Vec2 size = target.size;
    if (!sprite_.IsSliced() && fit != Fit::Stretch) {
        const Vec2 own = sprite_.Size();
        const Vec2 ratio{size.x / own.x, size.y / own.y};
        // For a 400 by 200 sprite in an 800 by 300 box, Cover scales by 2 and overhangs by 50
        // above and below, while Contain scales by 1.5.
        size = own * (fit == Fit::Cover ? std::max({1.f, ratio.x, ratio.y}) : std::min(ratio.x, ratio.y));
    }
    sprite_.Draw(brush, {(target.size - size) / 2, size}, target.pixelsPerUnit, fill);
}

std::optional<Rect> Image::HiddenPart(const Target& target) const {
    const Rect box{{}, target.size};
    if (additive || (color * target.tint).a < 1) return std::nullopt;
    if (fit == Fit::Solid) return box;
    // A sliced picture always stretches over its box; another covers it only when it is cut to it or stretched.
    if (fill.amount < 1 || (!sprite_.IsSliced() && fit == Fit::Contain)) return std::nullopt;
    std::optional<Rect> part = sprite_.OpaquePart(box);
    // Mirrors the rectangle as Draw does: in a box 100 wide, 10 to 40 becomes 60 to 90.
    if (part && flipX) part->origin.x = box.size.x - part->Max().x;
    return part;
}

float Image::Darkening(const Target& target) const {
    const Color shown = color * target.tint;
    const bool black = shown.r == 0 && shown.g == 0 && shown.b == 0;
    return fit == Fit::Solid && !additive && black ? Clamp01(shown.a) : 0;
}
