/*
 * Keeps a component's live state and hands its routines, timers and tweens to the `Scheduler`. The
 * enabled flag, the object's active state and the end of creation meet in `Refresh`, which calls
 * the enable and disable hooks. Components to be started or removed go into queues of the `World`.
 */
#include "platform/scene/Component.h"

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"

namespace {

// A repeating timer ends with its owner, which destroys the routine at a wait.
Routine Timer(Wait wait, bool repeats, std::function<void()> call) {
    do {  // NOLINT(bugprone-infinite-loop)
        co_await Wait(wait);
        Guarded(call);
    } while (repeats);
}

Routine Interpolate(float seconds, Ease ease, float (*delta)(), std::function<void(float)> step) {
    float elapsed = 0;
    // One second at 0.4 per frame steps at 0, 0.4 and 0.8; then 1.2 ends the loop and the last
    // call gets exactly 1. With a duration of 0 only that last call is made.
    while (elapsed < seconds) {
        step(Eased(ease, elapsed / seconds));
        co_await NextFrame();
        elapsed += delta();
    }
    step(1);
}

}  // namespace

Component::Component() : host_(GameObject::TakeReceiver()) {}

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

void Component::Remove() {
    World::Get().doomedComponents_.emplace_back(this);
}

Task Component::Run(Routine routine) {
    // The lease ties routines to `StopRoutines`. Timers and tweens are started without one, so
    // that call does not reach them.
    if (!routineLease_) routineLease_ = std::make_unique<Object>();
    return Scheduler::Start(this, std::move(routine), routineLease_.get());
}

void Component::StopRoutines() {
    routineLease_.reset();
}

Task Component::Tween(float seconds, Ease ease, std::function<void(float)> step) {
    return Scheduler::Start(this, Interpolate(seconds, ease, Time::Delta, std::move(step)));
}

Task Component::TweenReal(float seconds, Ease ease, std::function<void(float)> step) {
    return Scheduler::Start(this, Interpolate(seconds, ease, Time::RealDelta, std::move(step)));
}

void Component::OnFixedStep() {
    hasFixedStep_ = false;
}

void Component::OnFrame() {
    hasFrame_ = false;
}

void Component::OnLateFrame() {
    hasLateFrame_ = false;
}

Task Component::StartTimer(const Wait& wait, bool repeats, std::function<void()> call) {
    return Scheduler::Start(this, Timer(wait, repeats, std::move(call)));
}

void Component::Refresh() {
    const bool live = created_ && enabled_ && host_->IsActiveInTree();
    if (live == live_) return;
    // Stored before the hook runs, so a hook that calls `SetEnabled` is compared with the new
    // state.
    live_ = live;
    if (live && !started_) World::Get().unstarted_.emplace_back(this);
    Guarded([&] { live ? OnEnable() : OnDisable(); });
}
