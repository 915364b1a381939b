#pragma once

#include <optional>
#include <vector>

#include "core/list/GameObjectPool.h"
#include "platform/ui/Kit.h"

// How the slots of a list view lie.
struct ListLayout {
    // A width of `kAuto` in a list of columns shares the viewport's width among them.
    Vec2 cellSize{kAuto, 120};
    // Fixed columns scroll vertically, fixed rows horizontally; with neither the grid is about square.
    int columns = 1;
    int rows = 0;
    Vec2 spacing{14, 14};
    Insets padding{6, 6, 18, 6};
    // Where a grid that is smaller than the viewport sits.
    Vec2 childAlignment = Anchor::Top;
    // Shown while the list is empty.
    ui::Text emptyText;
};

// A list or grid that has cells only for the slots in view and recycles them while it scrolls.
class ScrollViewContentSizeFilter : public Component {
public:
    struct Slot {
        int column = 0;
        int row = 0;
        bool operator==(const Slot&) const = default;
    };

    // Fills the room it is given.
    void Build();
    // Refills every cell in view. An index of 0 or more scrolls to that item.
    void SetListCount(int count, int defaultScollIndex = -1);
    void OnValueChanged();

    // Positions are measured from the content's top left corner, with y negative downwards.
    Slot GetIndexByPosition(Vec2 position) const;
    Vec2 GetPositionByIndex(Slot slot) const;
    Slot GetLayoutIndexByListIndex(int index) const;
    int GetListIndexByLayoutIndex(Slot slot) const { return m_elementCount.column * slot.row + slot.column; }
    // The scroll position that brings the item to the middle of the viewport.
    Vec2 GetScrollNormalizedPosition(int itemIndex) const;

    void OnStart() override;
    void OnLateFrame() override;

    Ref<ScrollArea> m_scrollRect;

protected:
    ScrollViewContentSizeFilter(ListLayout layout, Template element);

    // Fills a cell that has come into view, or hides it when the index is past the items. The cell comes as it was
    // left, so every part of it must be written.
    virtual void InitList(GameObject& cell, int index) = 0;

private:
    struct ActiveElement {
        Slot index;
        Ref<GameObject> elementObject;
    };

    Slot CountSlots() const;
    void SizeContent();
    void RemoveAllOutRange(Slot first, Slot last);

    ListLayout layout_;
    Template m_element;
    Ref<GameObject> m_emptyObject;
    std::optional<GameObjectPool> m_elementPool;
    std::vector<ActiveElement> m_activeElements;
    Vec2 m_elementSize;
    Vec2 m_elementStartPosition;
    Vec2 m_viewportSize;
    // The numbers of columns and rows.
    Slot m_elementCount;
    int m_listCount = 0;
    int m_defaultScollIndex = -1;
};
