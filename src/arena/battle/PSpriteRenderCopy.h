#pragma once

#include "platform/scene/GameObject.h"

// Sits on a fighter's model and lifts it above the dimmed field while the fighter's skill plays, so that the caster
// and the slimes it hits stand out.
class PSpriteRenderCopy : public Component {
public:
    void SetSkillAttack(bool on);
};
