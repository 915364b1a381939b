#pragma once

#include <functional>
#include <memory>

#include "platform/base/Easing.h"
#include "platform/base/Ref.h"
#include "platform/scene/Routine.h"

class Collider;
class GameObject;

// Behaviour attached to a `GameObject`. An exception in a hook is logged and ends only that call.
class Component : public Object {
public:
    Component();
    ~Component() override;

    // The object that carries this component; known from the constructor on.
    GameObject& Host() const { return *host_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and on an object that is active with all its parents.
    bool IsLive() const { return live_; }
    // Takes the component off its object at the end of the frame.
    void Remove();

    // Runs the routine up to its first wait at once. Routines stop when the object is deactivated or destroyed.
    Task Run(Routine routine);
    void StopRoutines();

    // Timers and tweens count game time unless named `Real`, and go on while the object is inactive.
    // A handler is a callable or a member function of the deriving class.
    template <class Handler>
    Task After(double seconds, Handler handler) {
        return StartTimer(Seconds(seconds), false, Callback(std::move(handler)));
    }
    template <class Handler>
    Task AfterReal(double seconds, Handler handler) {
        return StartTimer(RealSeconds(seconds), false, Callback(std::move(handler)));
    }
    template <class Handler>
    Task Every(double seconds, Handler handler) {
        return StartTimer(Seconds(seconds), true, Callback(std::move(handler)));
    }
    template <class Handler>
    Task EveryReal(double seconds, Handler handler) {
        return StartTimer(RealSeconds(seconds), true, Callback(std::move(handler)));
    }
    // Calls `step` now with 0, then each frame, and last with 1.
    Task Tween(float seconds, Ease ease, std::function<void(float)> step);
    Task TweenReal(float seconds, Ease ease, std::function<void(float)> step);

    // Once, active or not, as soon as the scene or template that holds the object is fully built.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first frame hook and before the object is first drawn.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // The defaults take the component off the list for that hook, so overrides must not call them.
    virtual void OnFixedStep();
    virtual void OnFrame();
    // After the frame hooks, timers and routines.
    virtual void OnLateFrame();

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}

    // The pointer went down on a collider of this object, is still held, and was released anywhere.
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}

private:
    friend class GameObject;
    friend class World;

    static std::function<void()> Callback(std::function<void()> call) { return call; }
    template <class Self>
    std::function<void()> Callback(void (Self::*method)()) {
        return Bind(static_cast<Self*>(this), method);
    }
    Task StartTimer(const Wait& wait, bool repeats, std::function<void()> call);
    // Fires the enabled or disabled hook if the state has changed.
    void Refresh();

    GameObject* host_;
    std::unique_ptr<Object> routineLease_;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;
    bool hasFixedStep_ = true;
    bool hasFrame_ = true;
    bool hasLateFrame_ = true;
};
