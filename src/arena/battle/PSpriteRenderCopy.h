#pragma once

#include <vector>

#include "platform/graphics/SpriteRenderer.h"

class ArenaSlime;

// Sits on a fighter's model and keeps the model's part sprites in step with its first one, which stands for the model:
// each frame they take its colour and its flips. While the fighter's skill plays they move, with the model, to the
// layer above the dimmed field, so that the caster and the slimes it hits stand out; that layer stays below the bars,
// which always show over the bodies.
class PSpriteRenderCopy : public Component {
public:
    // Where the parts go while the skill plays, and where they stand otherwise.
    static constexpr SortingLayer kSkillLayer = SortingLayer::Effects;
    static constexpr SortingLayer kRestLayer = SortingLayer::Default;

    void OnStart() override;
    void OnFrame() override;

    Ref<SpriteRenderer> parentSpriteRender;
    std::vector<Ref<SpriteRenderer>> chileRenders;
    Ref<ArenaSlime> arenaSlime;

private:
    void SetSkillAttack(bool on);
};
