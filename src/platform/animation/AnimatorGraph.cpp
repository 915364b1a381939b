/*
 * Evaluates the curves of a clip, fills clips and transitions through chained calls, and checks
 * the state names when a graph is built. Later lookups by `next` or `to` can therefore count on
 * finding their state.
 */
#include "platform/animation/AnimatorGraph.h"

#include <stdexcept>

#include "platform/base/Lists.h"
#include "platform/base/Math.h"

// Keys must be sorted by time, and an empty list throws. With keys {0, 1} and {0.5, 1.06}, time
// 0.25 lies halfway, `InOut` leaves 0.5 as it is, and the result is 1.03.
float Clip::Curve::At(float time) const {
    const auto after = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (after == keys.begin()) return keys.at(0).value;
    const Keyframe& before = *(after - 1);
    // The last key holds to the end, and `Active` steps from key to key without blending.
    if (after == keys.end() || property == Property::Active) return before.value;
    return Lerp(before.value, after->value, Eased(ease, (time - before.time) / (after->time - before.time)));
}

Clip& Clip::Loop() {
    loops = true;
    return *this;
}

Clip& Clip::Then(std::string state) {
    next = std::move(state);
    return *this;
}

Clip& Clip::Track(std::string target, Property property, std::vector<Keyframe> keys, Ease ease) {
    curves.push_back({std::move(target), property, std::move(keys), ease});
    return *this;
}

Clip& Clip::Event(float time, std::string event) {
    markers.push_back({time, std::move(event)});
    return *this;
}

Transition& Transition::From(std::vector<std::string> states) {
    from = std::move(states);
    return *this;
}

AnimatorGraph::AnimatorGraph(std::vector<Clip> clips, std::vector<Transition> transitions)
    : clips_(std::make_shared<std::vector<Clip>>(std::move(clips))),
      transitions_(std::make_shared<std::vector<Transition>>(std::move(transitions))) {
    // A state that leads to a missing one would only show as a stuck animation, so it is refused here.
    if (clips_->empty()) throw std::logic_error("an animator graph needs a state");
    const auto require = [this](const std::string& state) {
        if (!FindBy(*clips_, &Clip::name, state)) throw std::logic_error("an animator graph has no state " + state);
    };
    for (const Clip& clip : *clips_) {
        // An empty `next` is valid and means that no state follows.
        if (!clip.next.empty()) require(clip.next);
    }
    for (const Transition& transition : *transitions_) {
        require(transition.to);
        for (const std::string& state : transition.from) require(state);
    }
}
