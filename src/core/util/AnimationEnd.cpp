/*
 * Hooks into the animator's event on creation, then records the end and removes or hides the
 * object.
 */
#include "core/util/AnimationEnd.h"

void AnimationEnd::OnCreate() {
    if (Animator* animator = Host().Get<Animator>()) animator->OnEvent(kEvent, this, &AnimationEnd::OnEndAnim);
}

void AnimationEnd::OnEndAnim() {
    isAnimEnd = true;
    // Destroying wins when both flags are set.
    if (isAnimDestory) {
        Host().Destroy();
    } else if (isAnimActive) {
        Host().SetActive(false);
    }
}
