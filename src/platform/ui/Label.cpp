/*
 * Lays a text out and scales it down to fit its box. `FitInto` keeps the layout and scale for the
 * last size, and `Changed` drops them, so several edits in a row lead to one new layout when the
 * label is next measured or drawn. Until then `layout_` is stale, which is why its readers go
 * through `FitInto` or `OneLine` first.
 */
#include "platform/ui/Label.h"

#include "platform/text/Markup.h"
#include "platform/text/TextImage.h"

namespace {

constexpr float kShrinkStep = 0.04f;
constexpr float kLeastReadableShrink = 0.5f;
constexpr float kLeastReadableSize = 15;

// The outline reaches beyond the letters.
float SideRoom(const TextStyle& style) {
    // This is the room for both sides together: at size 40 it is 10, and `Draw` puts half of it on
    // the left.
    return style.outlined ? style.size * 0.25f : 0;
}

}  // namespace

void Label::SetText(ui::Text text) {
    if (text.value == text_) return;
    text_ = std::move(text.value);
    Changed();
}

void Label::SetPlainText(std::string_view text) {
    SetText(Markup::Escape(text));
}

TextStyle& Label::EditStyle() {
    // The caller writes after this call, so the reference must not be kept: a later write through
    // it would not drop the layout.
    Changed();
    return style_;
}

void Label::SetColor(Color color) {
    if (color != style_.color) EditStyle().color = color;
}

void Label::SetWraps(bool wraps) {
    wraps_ = wraps;
    Changed();
}

bool Label::Overflows() {
    FitInto(Box::Of(Host()).Size());
    return layout_.size.x > 0 && shrink_ < 1 &&
           (shrink_ < kLeastReadableShrink || shrink_ * style_.size < kLeastReadableSize);
}

bool Label::LacksGlyphs() {
    FitInto(Box::Of(Host()).Size());
    return layout_.lacksGlyphs;
}

Vec2 Label::NaturalSize(float maxWidth) {
    const Vec2 size = wraps_ ? LayOutText(text_, style_, maxWidth - SideRoom(style_)).size : OneLine().size;
    return {size.x + SideRoom(style_), size.y};
}

const TextLayout& Label::OneLine() {
    if (!isOneLine_) layout_ = LayOutText(text_, style_, kUnbounded);
    isOneLine_ = true;
    return layout_;
}

void Label::Draw(const Target& target) {
    FitInto(target.size);
    const float side = SideRoom(style_) * shrink_;
    const Vec2 spare = target.size - layout_.size * shrink_ - Vec2{side, 0};
    const Affine place{{shrink_, 0}, {0, shrink_}, {side / 2 + spare.x * style_.align, spare.y * verticalAlign}};
    TextImage::Draw(layout_, {nullptr, target.toScreen * place, target.tint}, target.pixelsPerUnit * shrink_);
}

void Label::Changed() {
    fittedFor_.reset();
    isOneLine_ = false;
    Box::Of(Host()).Invalidate();
}

void Label::FitInto(Vec2 size) {
    if (fittedFor_ == size) return;
    fittedFor_ = size;
    const float side = SideRoom(style_);
    // Line spacing may hang over the box a little; the letters stay inside.
    const auto share = [&] {
        return std::min((size.x + 1) / (layout_.size.x + side + 0.01f), size.y * 1.1f / layout_.size.y);
    };
    shrink_ = 1;
    if (!wraps_) {
        OneLine();
        shrink_ = std::min(shrink_, share());
        return;
    }
    for (;; shrink_ -= kShrinkStep) {
        // Shrunk text has more room per line: in a box 200 wide, at a scale of 0.8, lines may run
        // to 250 less the outline. So each step needs a new layout.
        layout_ = LayOutText(text_, style_, size.x / shrink_ - side);
        if (share() >= shrink_ || shrink_ < kLeastReadableShrink) break;
    }
    // If the loop gave up below the readable limit, this still shrinks the text as far as its box
    // needs.
    shrink_ = std::min(shrink_, share());
}
