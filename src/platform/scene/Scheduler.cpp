/*
 * Drives coroutine routines and posted calls from two points in a frame, RunFrame and
 * RunEndOfFrame. Start runs a routine to its first wait, Wait::await_suspend records in the
 * current routine what it waits for, and one of the two passes resumes it once that has come.
 * Stopping or finishing a routine only clears its owner; the sweep in RunEndOfFrame then drops it.
 */
#include "platform/scene/Scheduler.h"

#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Time.h"

struct ScheduledRoutine {
    Routine routine;
    Ref<Object> owner;
    Ref<Object> lease;
    std::coroutine_handle<> waiter;
    Wait wait;
    double due = 0;
    int64_t waitFrame = 0;

    bool IsRunning() const { return owner && lease; }
};

namespace {

// Sums of frame steps fall a hair short of the round figures that routines wait for.
constexpr double kTolerance = 1e-5;

struct PostedCall {
    std::function<void()> call;
    int64_t frame;
};

std::vector<std::shared_ptr<ScheduledRoutine>> routines;
std::vector<PostedCall> posted;
ScheduledRoutine* current = nullptr;

void Resume(ScheduledRoutine& scheduled) {
    // A running routine can start another, so the outer one is put back as current afterwards.
    ScheduledRoutine* const outer = std::exchange(current, &scheduled);
    scheduled.waiter.resume();
    current = outer;
    if (!scheduled.routine.await_ready()) return;
    scheduled.owner = nullptr;
    Guarded([&] { scheduled.routine.await_resume(); });
}

bool IsDue(ScheduledRoutine& scheduled) {
    // Even a wait of zero seconds lasts into another frame.
    if (scheduled.waitFrame == Time::FrameCount()) return false;
    switch (scheduled.wait.kind) {
        case Wait::Kind::GameTime: return Time::Now() + kTolerance >= scheduled.due;
        case Wait::Kind::RealTime: return Time::RealNow() + kTolerance >= scheduled.due;
        case Wait::Kind::EndOfFrame: return false;
        case Wait::Kind::Condition: break;
    }
    // A condition that throws ends its routine.
    std::optional<bool> holds;
    Guarded([&] { holds = scheduled.wait.condition(); });
    if (!holds) scheduled.owner = nullptr;
    return holds.value_or(false);
}

void ResumeWhere(bool (*isDue)(ScheduledRoutine&)) {
    // An index and a fixed count, because a resumed routine may start others and grow the list;
    // those are left for a later pass.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        ScheduledRoutine& scheduled = *routines[i];
        if (scheduled.IsRunning() && isDue(scheduled)) Resume(scheduled);
    }
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiter) {
    current->waiter = waiter;
    current->due = (kind == Kind::GameTime ? Time::Now() : Time::RealNow()) + seconds;
    current->waitFrame = Time::FrameCount();
    current->wait = std::move(*this);
}

// Nothing is torn down here, so a routine may stop itself; it then runs on to its next wait.
void Task::Stop() const {
    if (const auto scheduled = routine_.lock()) scheduled->owner = nullptr;
}

bool Task::IsRunning() const {
    const auto scheduled = routine_.lock();
    return scheduled && scheduled->IsRunning();
}

Task Scheduler::Start(Object* owner, Routine routine, Object* lease) {
    const auto scheduled =
        std::make_shared<ScheduledRoutine>(ScheduledRoutine{std::move(routine), owner, lease ? lease : owner});
    // No coroutine awaits this one, so a no-op handle takes the awaiter's place.
    scheduled->waiter = scheduled->routine.await_suspend(std::noop_coroutine());
    routines.push_back(scheduled);
    Resume(*scheduled);
    return Task(scheduled);
}

void Scheduler::Post(std::function<void()> call) {
    posted.push_back({std::move(call), Time::FrameCount()});
}

void Scheduler::RunFrame() {
    ResumeWhere(IsDue);
    // Calls are queued in frame order, so checking the front one is enough. A call posted in frame
    // 7 runs in frame 8 at the earliest, even when another posted call queued it.
    while (!posted.empty() && posted.front().frame != Time::FrameCount()) {
        // Taken out before it runs, since it may post more and move the queue's storage.
        const std::function<void()> call = std::move(posted.front().call);
        posted.erase(posted.begin());
        Guarded(call);
    }
}

void Scheduler::RunEndOfFrame() {
    ResumeWhere([](ScheduledRoutine& scheduled) { return scheduled.wait.kind == Wait::Kind::EndOfFrame; });
    std::erase_if(routines, [](const auto& scheduled) { return !scheduled->IsRunning(); });
}

void Scheduler::Clear() {
    routines.clear();
    posted.clear();
}
