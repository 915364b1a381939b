#pragma once

#include <string_view>

#include "platform/scene/Component.h"

class Animator;

// A slime's model, on the field or in the arena. Without an animator every call does nothing.
class SlimeObject : public Component {
public:
    void OnPlayAnim(std::string_view animName);
    void OnPlayAnim(std::string_view triggerName, bool value);
    void SetSpeed(float speed);

    void OnStart() override;

    // Seconds from the start of the attack animation to the release of the shot.
    float delaySkill = 0;
    Ref<Animator> animator;

private:
    void FindAnimator();
};
