#pragma once

#include "platform/scene/GameObject.h"

// Sits on a fighter's model and lifts it above the dimmed field while the fighter's skill plays, so that the caster
// and the slimes it hits stand out. The part sprites need no copying of colour or mirroring: the model's sorting group
// tints every part, its scale mirrors them all, and the hit flash is set on each part by the model's animator.
class PSpriteRenderCopy : public Component {
public:
    void SetSkillAttack(bool on);
};
