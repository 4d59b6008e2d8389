#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineTask;

// A waiting routine: a coroutine that yields to the engine with `co_await` on one of the
// waits below (or on another Routine, which then runs inside it until it ends) and is
// resumed by the engine. Start one with Behaviour::StartCoroutine; it runs at once up to
// its first wait. An exception inside ends that routine alone and is logged.
class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
        RoutineTask* task = nullptr;           // the started routine this frame belongs to
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle handle() const { return handle_; }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it inside the awaiting one until it ends.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
        void await_resume() const {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    Awaiter operator co_await() & { return Awaiter{handle_}; }
    Awaiter operator co_await() && { return Awaiter{handle_}; }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// What a routine waits for.
enum class WaitKind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, NextFixedStep, Until };

struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};

// Game time (scaled by Time::timeScale, so it never ends while the scale is 0).
inline WaitAwaiter Seconds(double s) { return {WaitKind::Seconds, s, {}}; }
// Real time, not scaled.
inline WaitAwaiter RealSeconds(double s) { return {WaitKind::RealSeconds, s, {}}; }
// The next frame, after its updates.
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
// The end of this frame, after the late updates.
inline WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
// After the next fixed step's FixedUpdate.
inline WaitAwaiter NextFixedStep() { return {WaitKind::NextFixedStep, 0, {}}; }
// Checked once per frame from the next frame on, after the updates.
inline WaitAwaiter Until(std::function<bool()> predicate) { return {WaitKind::Until, 0, std::move(predicate)}; }
inline WaitAwaiter While(std::function<bool()> predicate) {
    return Until([p = std::move(predicate)] { return !p(); });
}

} // namespace engine
