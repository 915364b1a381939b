#include "arena/battle/PSpriteRenderCopy.h"

#include "arena/battle/ArenaSlime.h"

void PSpriteRenderCopy::OnStart() {
    // The model's parts hang under its rig rather than under one sprite: the first of them, the foot or else the body,
    // is drawn first and stands for the model.
    parentSpriteRender = Host().Get<SpriteRenderer>();
    Host().Visit([this](GameObject& object) {
        if (&object == &Host() || !object.IsActive()) return;
        SpriteRenderer* renderer = object.Get<SpriteRenderer>();
        if (!renderer) return;
        if (!parentSpriteRender) {
            parentSpriteRender = renderer;
        } else {
            chileRenders.emplace_back(renderer);
        }
    });
    arenaSlime = Host().GetInParents<ArenaSlime>();
    if (arenaSlime) arenaSlime->IsSkillAttack.Subscribe(this, &PSpriteRenderCopy::SetSkillAttack);
}

void PSpriteRenderCopy::OnFrame() {
    if (!parentSpriteRender) return;
    const SpriteRenderer& parent = *parentSpriteRender;
    for (const Ref<SpriteRenderer>& child : chileRenders) {
        if (!child) continue;
        SpriteRenderer& part = *child.Get();
        part.color = parent.color;
        part.flipX = parent.flipX;
        part.flipY = parent.flipY;
    }
}

void PSpriteRenderCopy::SetSkillAttack(bool on) {
    if (!arenaSlime) return;
    const SortingLayer layer = on ? kSkillLayer : kRestLayer;
    for (const Ref<SpriteRenderer>& child : chileRenders) {
        if (child) child->sortingLayer = layer;
    }
    // The model sorts as one thing, by its group's layer; in front of the dimmed field, behind every bar.
    if (SortingGroup* group = Host().GetSortingGroup()) {
        group->sortingLayer = layer;
        group->sortingOrder = 0;
    }
}
