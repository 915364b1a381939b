#pragma once

#include <vector>

#include "platform/ui/Box.h"

// The two passes of layout: a box is measured for the width on offer, then given its frame.
class BoxLayout {
public:
    static Vec2 Measure(Box& box, float maxWidth);
    static void Arrange(Box& box, const Rect& frame);

    static inline int arrangedBoxes = 0;

private:
    explicit BoxLayout(Box& box);

    Vec2 MeasureContent(float width) const;
    // The outer sizes of the children of a row or column in this much room.
    std::vector<Vec2> ShareOut(Vec2 room, bool grows) const;
    Vec2 GridShape(float width) const;
    void ArrangeLine(const Rect& inner) const;
    void ArrangeGrid(const Rect& inner) const;

    const BoxStyle& style_;
    // The axis that a row or column runs along.
    int axis_;
    std::vector<Box*> flowing_;
    std::vector<Box*> floating_;
};
