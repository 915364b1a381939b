/*
 * Builds small animators for parts of the HUD, mostly a resting clip plus short clips that return
 * to it. Callers start them by clip name, by the bool "Play" or by the trigger "Active", so these
 * names must match theirs.
 */
#include "battle/hud/HudAnimations.h"

#include "platform/animation/Animator.h"

namespace {

using enum Property;

Clip Rest() {
    return {"Idle", 1};
}

// Key times are fractions of the clip: at 0.25 seconds the peak comes after 0.075. A scale below 1
// gives a press inwards instead of a jump.
Clip Punch(std::string name, float seconds, float scale) {
    return Clip(std::move(name), seconds).Track("", Scale, {{0, 1}, {0.3f, scale}, {1, 1}}).Then("Idle");
}

void Animate(GameObject& object, std::vector<Clip> clips, std::vector<Transition> transitions = {}) {
    // Real time keeps the HUD's pace the same when the game's speed changes.
    object.Add<Animator>(AnimatorGraph(std::move(clips), std::move(transitions))).realTime = true;
}

}  // namespace

void HudAnimation::Feedback(GameObject& object) {
    Animate(object, {Rest(), Punch("UI_Feedback", 0.25f, 1.3f)});
}

void HudAnimation::Round(GameObject& object) {
    Animate(object, {Rest(), Punch("Round", 0.5f, 1.3f)});
}

void HudAnimation::Timer(GameObject& object) {
    Animate(object, {Rest(), Punch("UI_Timer", 0.4f, 1.35f)});
}

void HudAnimation::Clock(GameObject& object) {
    Animate(object, {Rest(), Clip("Ring", 0.2f).Loop().Track("", Rotation, {{0, -14}, {0.5f, 14}, {1, -14}})},
            {Transition::When("Play", 1, "Ring"), Transition::When("Play", 0, "Idle")});
}

void HudAnimation::Blink(GameObject& object) {
    // The blinking is itself the "Idle" clip, so it needs no call to start it.
    Animate(object, {Clip("Idle", 1).Loop().Track("", Alpha, {{0, 1}, {0.5f, 0.2f}, {1, 1}})});
}

void HudAnimation::MineBoost(GameObject& object) {
    Animate(object,
            {Rest().Track("", Alpha, {{0, 0}}), Punch("Active", 1.2f, 1.4f).Track("", Alpha, {{0.7f, 1}, {1, 0}})},
            {Transition::OnTrigger("Active", "Active")});
}

void HudAnimation::SpawnButton(GameObject& object) {
    Animate(object, {Rest(), Punch("SpawnYes", 0.25f, 1.1f), Punch("UI_Touch_Ani", 0.3f, 0.88f),
                     Clip("SpawnNo", 0.35f)
                         .Track("", X, {{0, 0}, {0.2f, -14}, {0.4f, 12}, {0.6f, -8}, {0.8f, 5}, {1, 0}})
                         .Then("Idle")});
}
