#include "arena/battle/PSpriteRenderCopy.h"

#include "platform/graphics/Renderer.h"

void PSpriteRenderCopy::SetSkillAttack(bool on) {
    if (SortingGroup* group = Host().GetSortingGroup()) {
        group->sortingLayer = on ? SortingLayer::Overlay : SortingLayer::Default;
    }
}
