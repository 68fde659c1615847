#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/Ref.h"

namespace quendrel {

/// A function that pauses at `co_await Seconds(n)` or `co_await NextFrame()`. It does nothing until started,
/// and outlives the call that made it: give it its arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        float wait = 0.0f;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    /// Runs up to the next pause and answers how many seconds that is to last.
    float Resume() {
        _handle.resume();
        if (_handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
        return _handle.promise().wait;
    }

    bool IsDone() const { return _handle.done(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

/// Waits in scaled time, and at least until the next frame.
class Seconds : public std::suspend_always {
public:
    explicit Seconds(float seconds) : _seconds(seconds) {}
    void await_suspend(std::coroutine_handle<Routine::promise_type> routine) const {
        routine.promise().wait = _seconds;
    }

private:
    float _seconds;
};

inline Seconds NextFrame() { return Seconds(0.0f); }

struct RoutineState final : Trackable {
    RoutineState(const Trackable& startedBy, Routine started) : owner(startedBy), routine(std::move(started)) {}

    bool IsRunning() const { return owner && !routine.IsDone(); }

    Ref<const Trackable> owner;  ///< Emptied to stop the routine.
    Routine routine;
    double wakeTime = 0.0;
    std::uint64_t lastFrame = 0;
};

/// Tests true while its routine runs. It may be dropped, and is safe to use after the end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineState& state) : _state(state) {}

    explicit operator bool() const { return _state && _state->IsRunning(); }

    /// A routine that stops itself runs on to its next pause.
    void Stop() {
        if (_state) _state->owner = nullptr;
    }

private:
    Ref<RoutineState> _state;
};

}  // namespace quendrel
