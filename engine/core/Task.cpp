/*
 * Suspends timed sequences at their waits and hands control back between nested ones. Each wait
 * reads the running owner and id from CoroutineContext, gives the suspended handle to the owner,
 * then registers that id with the engine's scheduler. A finished Task passes control to the
 * coroutine that awaited it, or back to the resumer when there is none.
 */
#include "engine/core/Task.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <exception>

namespace engine {
namespace {

// The sequence being resumed; null outside one (a wait awaited elsewhere is an error).
Component* CurrentOwner(const char* waitName) {
    CoroutineContext& context = CoroutineContext::Current();
    if (!context.owner) Log::Error(std::string("timed sequence: ") + waitName + " awaited outside a running sequence");
    return context.owner;
}

}  // namespace

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        // The old frame must go before its handle is overwritten. The exchange empties the source,
        // so one Task owns a frame and destroys it once.
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Task::~Task() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle h) noexcept {
    // Returning the handle resumes the awaiting coroutine directly, without growing the stack
    // through chains of nested tasks.
    if (auto continuation = h.promise().continuation) return continuation;
    return std::noop_coroutine();
}

void Task::promise_type::unhandled_exception() {
    try {
        // Rethrowing exposes the exception's type. It is swallowed here, so the coroutine still
        // reaches its final suspend and an awaiting outer Task continues.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("timed sequence ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("timed sequence ended by an unknown exception");
    }
}

void WaitSeconds::await_suspend(std::coroutine_handle<> h) {
    if (Component* owner = CurrentOwner("WaitSeconds")) {
        const uint64_t id = CoroutineContext::Current().id;
        // `h` may belong to a nested Task, so resuming it continues at the innermost wait.
        owner->SuspendCoroutine(id, h);
        owner->engine().scheduler().WaitGameSeconds(*owner, id, seconds);
    }
}

void WaitRealSeconds::await_suspend(std::coroutine_handle<> h) {
    if (Component* owner = CurrentOwner("WaitRealSeconds")) {
        const uint64_t id = CoroutineContext::Current().id;
        owner->SuspendCoroutine(id, h);
        owner->engine().scheduler().WaitRealSeconds(*owner, id, seconds);
    }
}

void WaitNextFrame::await_suspend(std::coroutine_handle<> h) {
    if (Component* owner = CurrentOwner("WaitNextFrame")) {
        const uint64_t id = CoroutineContext::Current().id;
        owner->SuspendCoroutine(id, h);
        owner->engine().scheduler().WaitNextFrame(*owner, id);
    }
}

void WaitEndOfFrame::await_suspend(std::coroutine_handle<> h) {
    if (Component* owner = CurrentOwner("WaitEndOfFrame")) {
        const uint64_t id = CoroutineContext::Current().id;
        owner->SuspendCoroutine(id, h);
        owner->engine().scheduler().WaitEndOfFrame(*owner, id);
    }
}

void WaitUntil::await_suspend(std::coroutine_handle<> h) {
    if (Component* owner = CurrentOwner("WaitUntil")) {
        const uint64_t id = CoroutineContext::Current().id;
        owner->SuspendCoroutine(id, h);
        owner->engine().scheduler().WaitUntil(*owner, id, std::move(condition));
    }
}

}  // namespace engine
