#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

class Component;

// A timed sequence: a coroutine member function of a component, started with
// Component::StartCoroutine. It runs at once up to its first wait. It can co_await the waits
// below and other Tasks (nested sequences run inline and stop with their caller).
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    [[nodiscard]] bool Valid() const { return static_cast<bool>(handle_); }
    [[nodiscard]] bool Done() const { return !handle_ || handle_.done(); }
    [[nodiscard]] Handle Release() { return std::exchange(handle_, {}); }
    [[nodiscard]] Handle Raw() const { return handle_; }

    // co_await on a nested Task.
    struct Awaiter {
        Handle inner;
        bool await_ready() noexcept { return !inner || inner.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> outer) noexcept {
            inner.promise().continuation = outer;
            return inner;
        }
        void await_resume() noexcept {}
    };
    Awaiter operator co_await() const& noexcept { return Awaiter{handle_}; }

private:
    Handle handle_;
};

// Waits. Each registers the suspended sequence with the engine's scheduler.

// Game seconds: frozen at time scale 0; resumes at the first timer pass whose game time reached
// the start plus the duration, never in the frame the wait began.
struct WaitSeconds {
    explicit WaitSeconds(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() noexcept {}
};

// Real seconds, ignoring the time scale.
struct WaitRealSeconds {
    explicit WaitRealSeconds(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() noexcept {}
};

// Resumes at the next frame's timer pass (also at time scale 0).
struct WaitNextFrame {
    bool await_ready() noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() noexcept {}
};

// Resumes after this frame's rendering and GUI pass, or at the end of the next frame when
// requested after them.
struct WaitEndOfFrame {
    bool await_ready() noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() noexcept {}
};

// Resumes at the first timer pass (every frame, also at time scale 0) where the condition holds.
// The condition must only read through handles; it is dropped with its sequence.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
    bool await_ready() { return condition && condition(); }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() noexcept {}
};

}  // namespace engine
