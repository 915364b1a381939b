#include "platform/animation/Motion.h"

#include "platform/animation/Animator.h"

namespace Motion {
namespace {

void Start(GameObject& object, const Clip& clip) {
    Animator& animator = object.Add<Animator>(AnimatorGraph({clip}));
    animator.realTime = true;
    if (!clip.loops) return;
    // Steps of the golden ratio keep neighbours out of step with each other.
    static float phase = 0;
    phase = std::fmod(phase + 0.618f, 1.f);
    animator.Play(clip.name, phase);
}

Clip Swing(float seconds, Property property, float from, float to) {
    return Clip("Loop", seconds).Loop().Track("", property, {{0, from}, {0.5f, to}, {1, from}});
}

}  // namespace

void Squish(GameObject& object, float seconds, float amount) {
    Start(object, Swing(seconds, Property::ScaleY, 1 - amount, 1 + amount)
                      .Track("", Property::ScaleX, {{0, 1 + amount}, {0.5f, 1 - amount}, {1, 1 + amount}}));
}

void Bob(GameObject& object, float distance, float seconds) {
    Start(object, Swing(seconds, Property::Y, -distance, distance));
}

void Drift(GameObject& object, float distance, float seconds) {
    Start(object, Swing(seconds, Property::X, -distance, distance));
}

void Sway(GameObject& object, float degrees, float seconds) {
    Start(object, Swing(seconds, Property::Rotation, -degrees, degrees));
}

void Spin(GameObject& object, float secondsPerTurn) {
    const float turn = secondsPerTurn > 0 ? -360 : 360;
    Start(
        object,
        Clip("Loop", std::abs(secondsPerTurn)).Loop().Track("", Property::Rotation, {{0, 0}, {1, turn}}, Ease::Linear));
}

void Pulse(GameObject& object, float amount, float seconds) {
    Start(object, Swing(seconds, Property::Scale, 1, 1 + amount));
}

void PopIn(GameObject& object, float delay) {
    const float seconds = delay + 0.24f;
    const float begin = delay / seconds;
    Clip clip = Clip("PopIn", seconds).Track("", Property::Scale, {{begin, 0.8f}, {1, 1}}, Ease::OutBack);
    // What waits for its turn fades in as it springs up; what springs at once is solid from its first frame, so that
    // what it covers need not be drawn.
    if (delay > 0) clip.Track("", Property::Alpha, {{begin, 0}, {Lerp(begin, 1.f, 0.3f), 1}}, Ease::Out);
    Start(object, clip);
}

void FadeIn(GameObject& object, float delay, float seconds) {
    const float length = delay + seconds;
    Start(object, Clip("FadeIn", length).Track("", Property::Alpha, {{0, 0}, {delay / length, 0}, {1, 1}}));
}

}  // namespace Motion
