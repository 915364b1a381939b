/*
 * Passes animation calls on to the model's animator, which is looked up on start or at a speed
 * change if it has not been set yet.
 */
#include "battle/slimes/SlimeObject.h"

#include "platform/animation/Animator.h"

void SlimeObject::OnPlayAnim(std::string_view animName) {
    if (animator) animator->Play(animName);
}

void SlimeObject::OnPlayAnim(std::string_view triggerName, bool value) {
    if (animator) animator->SetBool(triggerName, value);
}

void SlimeObject::SetSpeed(float speed) {
    FindAnimator();
    if (animator) animator->speed = speed;
}

void SlimeObject::OnStart() {
    FindAnimator();
}

void SlimeObject::FindAnimator() {
    if (!animator) animator = Host().Get<Animator>();
}
