/*
 * Shows a long list with cells for the visible slots only. `SetListCount` measures the viewport,
 * has `SizeContent` work out the grid, gives all cells back and lets `OnValueChanged` fill the
 * slots in view. Scrolling runs `OnValueChanged` alone, while a changed viewport size repeats the
 * whole course from `OnLateFrame`. The conversions between items, slots and positions rely on the
 * sizes that `SizeContent` stored, so it has to run before them.
 */
#include "core/list/ScrollViewContentSizeFilter.h"

#include "platform/base/Lists.h"

namespace {

// Rounds up for a count of 1 or more: 7 by 3 is 6 / 3 + 1 = 3. A count of 0 by 3 would give 1, so
// `CountSlots` deals with an empty list first.
int DivideUp(int count, int by) {
    return (count - 1) / by + 1;
}

}  // namespace

ScrollViewContentSizeFilter::ScrollViewContentSizeFilter(ListLayout layout, Template element)
    : layout_(std::move(layout)), m_element(std::move(element)) {}

void ScrollViewContentSizeFilter::Build() {
    const ui::Node content = ui::Stack({}).Name("Content");
    // Columns win when both are set. As `columns` is 1 by default, a horizontal list must set it
    // to 0 as well as giving `rows`.
    const bool horizontal = layout_.columns == 0 && layout_.rows > 0;
    ui::FullScreen(*this,
                   {
                       (horizontal ? ui::HorizontalScroll(content) : ui::Scroll(content)).Bind(m_scrollRect),
                       ui::Body(layout_.emptyText).Color(Palette::Muted).Name("Empty").Bind(m_emptyObject).Hidden(),
                   });
}

void ScrollViewContentSizeFilter::OnStart() {
    m_elementPool.emplace("Cell", m_element, 1, &m_scrollRect->content->Host());
    m_scrollRect->onValueChanged.Subscribe(this, &ScrollViewContentSizeFilter::OnValueChanged);
    if (m_listCount > 0) SetListCount(m_listCount, m_defaultScollIndex);
}

void ScrollViewContentSizeFilter::OnLateFrame() {
    if (m_listCount > 0 && m_viewportSize != m_scrollRect->ViewportSize()) SetListCount(m_listCount);
}

void ScrollViewContentSizeFilter::SetListCount(int count, int defaultScollIndex) {
    m_listCount = std::max(count, 0);
    m_defaultScollIndex = defaultScollIndex;
    m_emptyObject->SetActive(m_listCount == 0);
    // Before `OnStart` there is no pool, so a call only notes the count and the index and updates
    // the empty text. `OnStart` then repeats it with the noted values.
    if (!m_elementPool) return;

    m_scrollRect->content->LayOutNow();
    m_viewportSize = m_scrollRect->ViewportSize();
    SizeContent();
    // Cells are given back even if their slots stay in view, since the items behind them may have
    // changed. The active list must be cleared too, or `OnValueChanged` would take those slots for
    // filled.
    m_elementPool->ForcePushAll();
    m_activeElements.clear();
    if (std::exchange(m_defaultScollIndex, -1) >= 0) {
        m_scrollRect->SetNormalizedPosition(GetScrollNormalizedPosition(defaultScollIndex));
    } else {
        m_scrollRect->SetOffset(m_scrollRect->Offset());
    }
    // Called directly so that the cells are filled even if the scroll position did not change. If
    // setting the position has already filled them, this finds nothing to add.
    OnValueChanged();
}

void ScrollViewContentSizeFilter::OnValueChanged() {
    if (m_listCount == 0) return;
    const Vec2 corner = -m_scrollRect->content->Host().localPosition.XY();
    // `corner` counts y downwards, while `GetIndexByPosition` expects it negative: a view scrolled
    // down by 300 passes -300.
    const Slot first = GetIndexByPosition({corner.x, -corner.y});
    const Slot last = GetIndexByPosition({corner.x + m_viewportSize.x, -corner.y - m_viewportSize.y});
    // Cells that left the view go back first, so that the loop below can reuse them instead of
    // building more.
    RemoveAllOutRange(first, last);
    for (Slot slot = first; slot.column <= last.column; ++slot.column) {
        for (slot.row = first.row; slot.row <= last.row; ++slot.row) {
            if (FindBy(m_activeElements, &ActiveElement::index, slot)) continue;
            GameObject& cell = m_elementPool->Pop();
            const Vec2 position = GetPositionByIndex(slot);
            ui::Node(ui::NodeBase{&cell})
                .Size(m_elementSize.x, m_elementSize.y)
                .At(Anchor::TopLeft, {position.x, -position.y});
            m_activeElements.push_back({slot, cell});
            // The last row can have slots past the items: 7 items in 3 columns fill 3 rows, and
            // the last slot has index 8.
            InitList(cell, GetListIndexByLayoutIndex(slot));
        }
    }
}

// With a start of 6, cells 100 wide and a spacing of 14, x = 250 gives 244 / 114 = 2.14, column 2.
// Positions outside the grid give the nearest edge slot. An empty grid would give -1, so
// `OnValueChanged` leaves before asking.
auto ScrollViewContentSizeFilter::GetIndexByPosition(Vec2 position) const -> Slot {
    const Vec2 pitch = m_elementSize + layout_.spacing;
    const Vec2 inGrid = Vec2{position.x, -position.y} - m_elementStartPosition;
    const auto bounded = [](float index, int count) { return std::min(std::max(SaturateToInt(index), 0), count - 1); };
    return {bounded(inGrid.x / pitch.x, m_elementCount.column), bounded(inGrid.y / pitch.y, m_elementCount.row)};
}

Vec2 ScrollViewContentSizeFilter::GetPositionByIndex(Slot slot) const {
    return (m_elementStartPosition + Vec2{float(slot.column), float(slot.row)} * (m_elementSize + layout_.spacing)) *
           Vec2{1, -1};
}

auto ScrollViewContentSizeFilter::GetLayoutIndexByListIndex(int index) const -> Slot {
    if (m_listCount == 0) return {};
    const int columns = m_elementCount.column;
    // Items run row by row, also in a list of fixed rows. With 3 columns, item 7 lies in column 1,
    // row 2, and `GetListIndexByLayoutIndex` turns that back into 3 * 2 + 1 = 7.
    return columns == 0 ? Slot{index, 0} : Slot{index % columns, index / columns};
}

Vec2 ScrollViewContentSizeFilter::GetScrollNormalizedPosition(int itemIndex) const {
    const Vec2 middle = GetPositionByIndex(GetLayoutIndexByListIndex(itemIndex)) * Vec2{1, -1} + m_elementSize / 2;
    const Vec2 travel = m_scrollRect->content->Style().size - m_viewportSize;
    // The share of the scroll travel that centres the item. With content of 2000, a viewport of
    // 800 and an item centred at 700, it is (700 - 400) / 1200 = 0.25. The vertical result is
    // 0.75, as 1 means the top. Items near an end are clamped, and content that fits does not
    // scroll.
    const auto share = [&](int axis) {
        return travel[axis] > 0 ? Clamp01((middle[axis] - m_viewportSize[axis] / 2) / travel[axis]) : 0;
    };
    return {share(0), 1 - share(1)};
}

auto ScrollViewContentSizeFilter::CountSlots() const -> Slot {
    if (m_listCount == 0) return {};
    if (layout_.columns > 0) return {std::min(m_listCount, layout_.columns), DivideUp(m_listCount, layout_.columns)};
    if (layout_.rows > 0) return {DivideUp(m_listCount, layout_.rows), std::min(m_listCount, layout_.rows)};
    const int columns = std::max(1, SaturateToInt(std::sqrt(m_listCount) * m_elementSize.x / m_elementSize.y));
    return {columns, DivideUp(m_listCount, columns)};
}

void ScrollViewContentSizeFilter::SizeContent() {
    m_elementSize = layout_.cellSize;
    if (m_elementSize.x == kAuto) {
        // One spacing is added because n columns have only n - 1 gaps. A viewport of 726 with 12
        // of padding, a spacing of 14 and 2 columns gives 728 / 2 - 14 = 350. The lower bound of 1
        // keeps the width positive while the viewport has no size.
        const float room = m_viewportSize.x - layout_.padding.Total().x + layout_.spacing.x;
        m_elementSize.x = std::max(1.f, room / float(std::max(layout_.columns, 1)) - layout_.spacing.x);
    }
    m_elementCount = CountSlots();
    const Vec2 slots{float(m_elementCount.column), float(m_elementCount.row)};
    const Vec2 needed = slots * (m_elementSize + layout_.spacing) - layout_.spacing + layout_.padding.Total();
    // The content is never smaller than the viewport. What is left over shifts the grid by the
    // alignment: 400 spare at 0.5 moves it by 200.
    const Vec2 size{std::max(needed.x, m_viewportSize.x), std::max(needed.y, m_viewportSize.y)};
    m_scrollRect->content->Edit().size = size;
    m_elementStartPosition = layout_.padding.Start() + (size - needed) * layout_.childAlignment;
}

void ScrollViewContentSizeFilter::RemoveAllOutRange(Slot first, Slot last) {
    std::erase_if(m_activeElements, [&](const ActiveElement& element) {
        const auto [column, row] = element.index;
        const bool outside = column < first.column || column > last.column || row < first.row || row > last.row;
        if (outside) m_elementPool->Push(*element.elementObject);
        return outside;
    });
}
