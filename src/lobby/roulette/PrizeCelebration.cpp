/*
 * Draws a burst of turning rays with a growing ring, and plays it once through an animator.
 * `Build` must run before `OnStart`, which hands that animator to the routine that waits for the
 * end and destroys the host.
 */
#include "lobby/roulette/PrizeCelebration.h"

void PrizeCelebration::Build() {
    using enum Property;
    const ui::Node turning = ui::Image("UI/Roulette/Burst").Size(1700);
    Motion::Spin(*turning.object, 9);
    // The spin turns the image while the clip scales this stack around it, so the two don't touch
    // the same object. The clip finds the stack by its name.
    const ui::Node rays = ui::Stack({turning}).Name("Rays");
    const ui::Node ring = ui::Image("UI/Roulette/Lights").Name("Ring").Size(1000);
    ui::Content(*this, ui::Stack({rays, ring}).Name("Burst"));
    // Key times are fractions of the clip: of 2.2 s, the fade-out starts at 0.75, after 1.65 s.
    const AnimatorGraph graph({Clip(kIdle, 1).Loop().Track("", Alpha, {{0, 0}, {1, 0}}),
                               Clip("Celebrate", 2.2f)
                                   .Track("", Alpha, {{0, 0}, {0.08f, 1}, {0.75f, 1}, {1, 0}}, Ease::Linear)
                                   .Track("Burst/Rays", Scale, {{0, 0.2f}, {0.2f, 1.1f}, {0.35f, 1}}, Ease::OutBack)
                                   .Track("Burst/Ring", Scale, {{0, 0.4f}, {0.6f, 1.3f}, {1, 1.5f}}, Ease::Out)},
                              {Transition::When("buyNFT", kPlay, "Celebrate").From({kIdle})});
    anim = &Host().Add<Animator>(graph);
    anim->realTime = true;
}

void PrizeCelebration::OnStart() {
    Run(EndAnim(anim));
}

Routine PrizeCelebration::EndAnim(Ref<Animator> animator) {
    while (animEndCheck) {
        if (!animator) break;
        // The idle clip loops and nears its end as well, so progress counts only outside idle;
        // otherwise the effect could vanish before it had played.
        if (animator->StateName() != kIdle && animator->Progress() >= 0.99f) animEndCheck = false;
        co_await NextFrame();
    }
    co_await NextFrame();
    co_await NextFrame();
    Host().Destroy();
}
