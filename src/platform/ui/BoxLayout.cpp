/*
 * Measures boxes for an offered width and then gives them frames, recursing through the tree in
 * both passes. Measure caches its answer in the box; Arrange stores the frame and places the
 * children, measuring them again where their room is now known. A BoxLayout is a short-lived view
 * of one box, with its active children sorted into flowing and floating ones. Unmarked boxes of
 * unchanged size are skipped, so style changes must go through Box::Invalidate to take effect.
 */
#include "platform/ui/BoxLayout.h"

namespace {

bool IsFixed(const BoxStyle& style, int axis) {
    return style.size[axis] != kAuto;
}

// Filling counts as a growth of 1, but a fixed size cancels it. An explicit growth applies even to
// a fixed size.
float GrowthOf(const BoxStyle& style, int axis) {
    return style.grow > 0 ? style.grow : float(style.fills[axis] && !IsFixed(style, axis));
}

// A fixed size ignores both limits, and the minimum wins over a smaller maximum.
float Limit(const BoxStyle& style, int axis, float length) {
    if (IsFixed(style, axis)) return style.size[axis];
    return std::max(style.minSize[axis], std::min(length, style.maxSize[axis]));
}

// Sizes include the margins from here on.
Vec2 MeasureOuter(Box& box, float room) {
    const Vec2 margin = box.Style().margin.Total();
    return BoxLayout::Measure(box, std::max(0.f, room - margin.x)) + margin;
}

// The length along one axis of a box that has this much room to itself.
float LengthIn(const BoxStyle& style, int axis, float natural, float room) {
    const float margin = style.margin.Total()[axis];
    // Only a floating box may keep a natural length beyond the room. The margin is taken off
    // before the limits apply, since they concern the box alone.
    float length = style.floating ? natural : std::min(natural, room);
    if (style.fills[axis]) length = style.overflows[axis] ? std::max(natural, room) : room;
    return Limit(style, axis, length - margin) + margin;
}

Vec2 SizeIn(Box& box, Vec2 room) {
    const BoxStyle& style = box.Style();
    // The width is settled first and the height measured for it, because wrapped content grows
    // taller as it gets narrower.
    const bool unbounded = style.overflows[0] || (style.floating && !style.fills[0]);
    const float width = LengthIn(style, 0, MeasureOuter(box, unbounded ? kUnbounded : room.x).x, room.x);
    return {width, LengthIn(style, 1, MeasureOuter(box, width).y, room.y)};
}

void Place(Box& box, Vec2 origin, Vec2 outerSize) {
    const BoxStyle& style = box.Style();
    const Vec2 size = outerSize - style.margin.Total();
    BoxLayout::Arrange(box,
                       {origin + style.margin.Start() + style.offset, {std::max(0.f, size.x), std::max(0.f, size.y)}});
}

void PlaceAtAnchor(Box& box, const Rect& area, Vec2 defaultAnchor) {
    const Vec2 size = SizeIn(box, area.size);
    const Vec2 anchor = box.Style().anchor.value_or(defaultAnchor);
    // With an area 100 wide, a box 20 wide and anchor and pivot both 1, the box starts at 80,
    // flush right.
    Place(box, area.origin + area.size * anchor - size * box.Style().pivot.value_or(anchor), size);
}

}  // namespace

// The comparison gives axis 1, which is y, for a column and 0 for the other flows.
BoxLayout::BoxLayout(Box& box) : style_(box.style_), axis_(style_.flow == Flow::Column) {
    for (const GameObject* child : box.Host().Children()) {
        Box* childBox = child->GetBox();
        if (childBox && child->IsActive()) (childBox->style_.floating ? floating_ : flowing_).push_back(childBox);
    }
}

Vec2 BoxLayout::Measure(Box& box, float maxWidth) {
    const BoxStyle& style = box.style_;
    if (IsFixed(style, 0) && IsFixed(style, 1)) return style.size;
    maxWidth = Limit(style, 0, maxWidth);
    // A box that measured 80 wide when offered 200 measures the same for any offer from 80 to 200.
    // If it came out wider than its offer, only that same offer matches.
    if (box.measured_ && maxWidth <= box.measuredFor_ && maxWidth >= std::min(box.measured_->x, box.measuredFor_))
        return *box.measured_;

    const Vec2 padding = style.padding.Total();
    Vec2 size = BoxLayout(box).MeasureContent(std::max(0.f, maxWidth - padding.x)) + padding;
    if (box.graphic_) {
        const Vec2 natural = box.graphic_->NaturalSize(maxWidth);
        size = {std::max(size.x, natural.x), std::max(size.y, natural.y)};
    }
    box.measuredFor_ = maxWidth;
    return *(box.measured_ = Vec2{Limit(style, 0, size.x), Limit(style, 1, size.y)});
}

void BoxLayout::Arrange(Box& box, const Rect& frame) {
    // Compared before the frame is overwritten. A mere move ends below without visiting the
    // children, as their frames are relative to this box.
    const bool resized = frame.size != box.frame_.size;
    box.frame_ = frame;
    if (!std::exchange(box.needsLayout_, false) && !resized) return;
    ++arrangedBoxes;

    const BoxLayout layout(box);
    const BoxStyle& style = box.style_;
    const Rect inner{style.padding.Start(), frame.size - style.padding.Total()};
    switch (style.flow) {
        case Flow::Row:
        case Flow::Column: layout.ArrangeLine(inner); break;
        case Flow::Grid: layout.ArrangeGrid(inner); break;
        case Flow::Stack:
            for (Box* child : layout.flowing_) PlaceAtAnchor(*child, inner, style.align);
    }
    for (Box* child : layout.floating_) PlaceAtAnchor(*child, {{}, frame.size}, Anchor::Center);
}

Vec2 BoxLayout::MeasureContent(float width) const {
    if (flowing_.empty()) return {};
    // Each cell counts with one gap and the surplus gap is taken off: three columns of 50 with
    // gaps of 10 make 170.
    if (style_.flow == Flow::Grid) return GridShape(width) * (style_.cellSize + style_.spacing) - style_.spacing;
    Vec2 size;
    if (style_.flow == Flow::Stack) {
        for (Box* child : flowing_) {
            const Vec2 outer = MeasureOuter(*child, width);
            size = {std::max(size.x, outer.x), std::max(size.y, outer.y)};
        }
        return size;
    }
    size[axis_] = -style_.spacing[axis_];
    // The height is unbounded here, so a column's children are not shrunk while it is measured.
    for (const Vec2 outer : ShareOut({width, kUnbounded}, false)) {
        size[axis_] += outer[axis_] + style_.spacing[axis_];
        size[1 - axis_] = std::max(size[1 - axis_], outer[1 - axis_]);
    }
    return size;
}

std::vector<Vec2> BoxLayout::ShareOut(Vec2 room, bool grows) const {
    std::vector<Vec2> sizes;
    // Needs at least one flowing child, or the count minus one would wrap around; both callers
    // return early without any.
    float spare = room[axis_] - style_.spacing[axis_] * float(flowing_.size() - 1);
    float growth = 0;
    float growingLength = 0;
    float yielding = 0;
    for (Box* child : flowing_) {
        const BoxStyle& style = child->style_;
        // A column being arranged measures each child at the width it will really get, so that its
        // height is right.
        const float width = grows && axis_ == 1 ? SizeIn(*child, room).x : room.x;
        const float length = sizes.emplace_back(MeasureOuter(*child, width))[axis_];
        if (GrowthOf(style, axis_) > 0) {
            growth += GrowthOf(style, axis_);
            growingLength += length;
            continue;
        }
        spare -= length;
        if (!IsFixed(style, axis_)) yielding += length;
    }
    // While measuring, growing children ask for their content only, unless the row is too narrow for that.
    grows |= spare < growingLength;

    for (size_t i = 0; i < sizes.size(); ++i) {
        const BoxStyle& style = flowing_[i]->style_;
        float& length = sizes[i][axis_];
        if (GrowthOf(style, axis_) > 0) {
            // Growing children share the spare room by growth alone, whatever their content: 300
            // at growths 1 and 2 becomes 100 and 200.
            if (grows) length = std::max(0.f, spare) * GrowthOf(style, axis_) / growth;
        } else if (spare < 0 && !IsFixed(style, axis_) && yielding > 0) {
            // Children without a fixed length shrink in proportion: 30 too little over a yielding
            // length of 120 leaves each three quarters.
            length *= std::max(0.f, 1 + spare / yielding);
        }
        // In a row the width may just have changed, so the height is measured again for the final
        // one.
        if (axis_ == 0) sizes[i].y = MeasureOuter(*flowing_[i], length).y;
    }
    return sizes;
}

Vec2 BoxLayout::GridShape(float width) const {
    const auto count = float(flowing_.size());
    // A width of 170 with cells of 50 and gaps of 10 fits 180 / 60 = 3 columns. A set number of
    // rows overrides this, and a set number of columns overrides both.
    float columns = std::floor((width + style_.spacing.x) / std::max(1.f, style_.cellSize.x + style_.spacing.x));
    if (style_.rows > 0) columns = std::ceil(count / float(style_.rows));
    if (style_.columns > 0) columns = float(style_.columns);
    // The count caps an unbounded width, and the minimum of 1 keeps the divisions by columns
    // valid.
    columns = std::max(1.f, std::min(columns, count));
    return {columns, std::ceil(count / columns)};
}

void BoxLayout::ArrangeLine(const Rect& inner) const {
    if (flowing_.empty()) return;
    const int across = 1 - axis_;
    std::vector<Vec2> sizes = ShareOut(inner.size, true);
    float used = -style_.spacing[axis_];
    for (const Vec2 size : sizes) used += size[axis_] + style_.spacing[axis_];

    Vec2 origin;
    // Room left over goes before the first child by the alignment: 100 to spare at 0.5 moves the
    // start by 50.
    origin[axis_] = inner.origin[axis_] + (inner.size[axis_] - used) * style_.align[axis_];
    for (size_t i = 0; i < sizes.size(); ++i) {
        const BoxStyle& style = flowing_[i]->style_;
        sizes[i][across] = LengthIn(style, across, sizes[i][across], inner.size[across]);
        // Across the line a child's own anchor takes precedence over the parent's alignment.
        origin[across] = inner.origin[across] +
                         (inner.size[across] - sizes[i][across]) * style.anchor.value_or(style_.align)[across];
        Place(*flowing_[i], origin, sizes[i]);
        origin[axis_] += sizes[i][axis_] + style_.spacing[axis_];
    }
}

void BoxLayout::ArrangeGrid(const Rect& inner) const {
    const Vec2 shape = GridShape(inner.size.x);
    const Vec2 pitch = style_.cellSize + style_.spacing;
    const Vec2 start = inner.origin + (inner.size - (shape * pitch - style_.spacing)) * style_.align;
    const auto columns = size_t(shape.x);
    for (size_t i = 0; i < flowing_.size(); ++i) {
        const size_t row = i / columns;
        // Cells fill row by row, and each child gets the whole cell less its margins without being
        // measured.
        Place(*flowing_[i], start + Vec2{float(i % columns), float(row)} * pitch, style_.cellSize);
    }
}
