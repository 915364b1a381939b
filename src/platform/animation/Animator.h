#pragma once

#include <map>
#include <string>

#include "platform/animation/AnimatorGraph.h"
#include "platform/base/Subject.h"
#include "platform/scene/GameObject.h"

// Plays a graph on its object and the children. A track owns its property while its state plays and puts the rest
// pose back afterwards, so animate a child where code also moves the object. Enabling starts over at the entry state.
class Animator : public Component {
public:
    explicit Animator(AnimatorGraph graph);

    // Starts the state from its beginning. An unknown state is a logged fault.
    void Play(std::string_view state, float startTime = 0);
    bool HasState(std::string_view state) const;
    const std::string& StateName() const { return clip_->name; }
    // From 0 to 1 over the current state.
    float Progress() const { return time_; }

    void SetBool(std::string_view parameter, bool value) { SetInt(parameter, value); }
    bool GetBool(std::string_view parameter) const { return GetInt(parameter) != 0; }
    void SetTrigger(std::string_view parameter) { SetInt(parameter, 1); }
    void SetInt(std::string_view parameter, int value);
    int GetInt(std::string_view parameter) const;

    template <class Owner, class Handler>
    void OnEvent(std::string name, Owner* owner, Handler handler) {
        events.Subscribe(
            owner, [name = std::move(name), call = Bind(owner, std::move(handler))](const std::string& event) mutable {
                if (event == name) call();
            });
    }

    void OnDisable() override;
    void OnLateFrame() override;

    Subject<std::string> events;
    float speed = 1;
    // For UI that must move while the game stands still.
    bool realTime = false;

private:
    struct Binding {
        const Clip::Curve* curve;
        Ref<GameObject> target;
        Vec3 restVector;
        Quat restRotation;
        float restValue;

        void Apply(float value) const;
    };

    void Enter(const Clip& clip);
    void Release();
    void FollowTransitions();
    void Advance(float seconds);

    AnimatorGraph graph_;
    const Clip* clip_;
    std::vector<Binding> bindings_;
    std::map<std::string, int, std::less<>> parameters_;
    float time_ = 0;
    // Events up to here have fired.
    float firedUntil_ = -1;
    int entries_ = 0;
    bool bound_ = false;
    bool mayTransit_ = true;
};
