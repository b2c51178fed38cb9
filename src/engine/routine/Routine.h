#pragma once
// Routines: C++20 coroutines run by the engine's frame loop.
//
//   Routine Blink(Image& img) {
//       while (true) { img.setEnabled(!img.enabled()); co_await WaitSeconds(0.5f); }
//   }
//   component.StartRoutine(Blink(img));
//
// A routine runs at once until its first wait, then resumes in later frames:
//   WaitSeconds            game time (follows Time::timeScale), resumed after Update
//   WaitSecondsRealtime    real time, resumed after Update
//   NextFrame              the next frame, after Update
//   EndOfFrame             this frame, after rendering
//   WaitForFixedUpdate     after the next fixed step
//   WaitUntil / WaitWhile  checked once per frame after Update, from the next frame on
//   co_await OtherRoutine() runs the other routine to its end inside this one.
// A routine owned by a component stops (its frame is destroyed) when the component is destroyed
// or its object deactivated. An exception escaping a routine is logged and ends that routine.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (auto next = h.promise().continuation) return next;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame over (to the runner).
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine from another one runs it to its end; its exception passes on.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() {
        if (handle_ && handle_.promise().exception)
            std::rethrow_exception(handle_.promise().exception);
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Identifies a started routine; stopping an ended routine does nothing.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind {
    None,
    NextFrame,
    EndOfFrame,
    FixedUpdate,
    Seconds,
    SecondsRealtime,
    Condition
};

namespace detail {
// Records the wait of the routine being resumed; called from the awaitables below.
void SuspendCurrentRoutine(std::coroutine_handle<> resumePoint, WaitKind kind, double seconds,
                           std::function<bool()> condition);
}  // namespace detail

struct RoutineWait {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) {
        detail::SuspendCurrentRoutine(h, kind, seconds, std::move(condition));
    }
    void await_resume() const noexcept {}
};

inline RoutineWait WaitSeconds(double seconds) {
    return {WaitKind::Seconds, seconds, {}};
}
inline RoutineWait WaitSecondsRealtime(double seconds) {
    return {WaitKind::SecondsRealtime, seconds, {}};
}
inline RoutineWait NextFrame() {
    return {WaitKind::NextFrame, 0, {}};
}
inline RoutineWait EndOfFrame() {
    return {WaitKind::EndOfFrame, 0, {}};
}
inline RoutineWait WaitForFixedUpdate() {
    return {WaitKind::FixedUpdate, 0, {}};
}
inline RoutineWait WaitUntil(std::function<bool()> condition) {
    return {WaitKind::Condition, 0, std::move(condition)};
}
inline RoutineWait WaitWhile(std::function<bool()> condition) {
    return {WaitKind::Condition, 0, [c = std::move(condition)] { return !c(); }};
}

}  // namespace engine
