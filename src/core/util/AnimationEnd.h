#pragma once

#include "platform/animation/Animator.h"

// Relays the event "OnEndAnim" of its object's animator to code.
class AnimationEnd : public Component {
public:
    static constexpr const char* kEvent = "OnEndAnim";

    void OnCreate() override;
    void OnEndAnim();

    // What happens to the object at the end: it is destroyed, or else deactivated.
    bool isAnimDestory = false;
    bool isAnimActive = false;
    bool isAnimEnd = false;
};
