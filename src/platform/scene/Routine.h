#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

// What a routine waits for; made by the functions below.
struct Wait {
    enum class Kind { GameTime, RealTime, Condition, EndOfFrame };
    Kind kind = Kind::RealTime;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const {}
};

// Game time, which stands still at time scale 0. Every timed wait lasts until the next frame at least.
inline Wait Seconds(double seconds) {
    return {Wait::Kind::GameTime, seconds};
}

inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealTime, seconds};
}

inline Wait NextFrame() {
    return RealSeconds(0);
}

// After this frame has been drawn.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

// A coroutine that does nothing until `Component::Run` starts it or another routine awaits it.
// Take parameters by value, and never write one as a capturing lambda: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) const noexcept {
                return done.promise().caller;
            }
        };
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        handle_.promise().caller = caller;
        return handle_;
    }
    void await_resume() const {
        if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

struct ScheduledRoutine;

// A handle to a running routine, timer or tween. Dropping the handle changes nothing.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<ScheduledRoutine> routine) : routine_(std::move(routine)) {}

    void Stop() const;
    bool IsRunning() const;

private:
    std::weak_ptr<ScheduledRoutine> routine_;
};
