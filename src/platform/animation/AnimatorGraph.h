#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Easing.h"

// What a track drives. Position and rotation (degrees, counter-clockwise) add to the object's rest pose; scale and
// alpha multiply it. `Flash` brightens a sprite, and `Active` switches the object on at 0.5 and above.
enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha, Flash, Active };

struct Keyframe {
    // From 0 to 1 over the clip.
    float time;
    float value;
};

// One state of an animator.
struct Clip {
    struct Curve {
        std::string target;
        Property property;
        std::vector<Keyframe> keys;
        Ease ease;

        float At(float time) const;
    };
    struct Marker {
        float time;
        std::string name;
    };

    Clip(std::string stateName, float length) : name(std::move(stateName)), seconds(length) {}

    Clip& Loop();
    // The state that follows when this one ends; without one the last pose stays.
    Clip& Then(std::string state);
    // `target` is the path of a child, or "" for the animator's own object.
    Clip& Track(std::string target, Property property, std::vector<Keyframe> keys, Ease ease = Ease::InOut);
    Clip& Event(float time, std::string event);

    std::string name;
    float seconds;
    bool loops = false;
    std::string next;
    std::vector<Curve> curves;
    std::vector<Marker> markers;
};

// Leads to a state while a parameter has a value. Bools count as 0 and 1.
struct Transition {
    static Transition OnTrigger(std::string parameter, std::string to) {
        return {std::move(parameter), 1, std::move(to), true};
    }
    static Transition When(std::string parameter, int value, std::string to) {
        return {std::move(parameter), value, std::move(to)};
    }
    // Only from these states; otherwise from any.
    Transition& From(std::vector<std::string> states);

    std::string parameter;
    int value = 0;
    std::string to;
    bool isTrigger = false;
    std::vector<std::string> from;
};

// States and transitions; cheap to copy, so one static graph serves many animators. The first state is the entry.
//
//   AnimatorGraph({Clip("Idle", 1.2f).Loop().Track("Body", Property::ScaleY, {{0, 1}, {0.5f, 1.06f}, {1, 1}}),
//                  Clip("Attack", 0.3f).Event(0.5f, "Shoot").Then("Idle")},
//                 {Transition::OnTrigger("Attack", "Attack")});
class AnimatorGraph {
public:
    explicit AnimatorGraph(std::vector<Clip> clips, std::vector<Transition> transitions = {});

    const std::vector<Clip>& Clips() const { return *clips_; }
    const std::vector<Transition>& Transitions() const { return *transitions_; }

private:
    std::shared_ptr<const std::vector<Clip>> clips_;
    std::shared_ptr<const std::vector<Transition>> transitions_;
};
