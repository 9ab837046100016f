#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/PersistentCall.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// A UI notification (button click, scroll change). Raising it runs the scene-bound persistent
// calls first, then the run-time listeners in the order added. Each raise works on the lists as
// they were when it began: listeners added or removed during it take effect from the next raise.
// RemoveAllListeners removes run-time listeners only. Copies (object copies made at run time)
// carry the persistent calls only; run-time listeners belong to whoever added them.
template <class... Args>
class UiEvent {
public:
    using Fn = std::function<void(Args...)>;

    std::vector<PersistentCall> persistentCalls;

    UiEvent() = default;
    UiEvent(const UiEvent& other) : persistentCalls(other.persistentCalls) {}
    UiEvent& operator=(const UiEvent& other) {
        persistentCalls = other.persistentCalls;
        return *this;
    }

    // Returns an id for RemoveListener.
    uint64_t AddListener(Fn fn) {
        listeners_.push_back(Listener{nextId_, std::move(fn), {}, false, {}});
        return nextId_++;
    }
    // Bound to a member of `owner`: skipped once the owner is destroyed.
    template <class T>
    uint64_t AddListener(T* owner, void (T::*method)(Args...)) {
        Handle<Object> handle(static_cast<Object*>(owner));
        Fn fn = [handle, method](Args... args) {
            if (auto* target = static_cast<T*>(handle.Get())) (target->*method)(args...);
        };
        listeners_.push_back(Listener{nextId_, std::move(fn), handle, true, KeyOf(method)});
        return nextId_++;
    }
    void RemoveListener(uint64_t id) {
        std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
    }
    // Removes the most recently added binding of `method` on `owner`.
    template <class T>
    void RemoveListener(T* owner, void (T::*method)(Args...)) {
        const ObjectId ownerId = static_cast<Object*>(owner)->Id();
        const auto key = KeyOf(method);
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
            if (it->bound && it->owner.Id() == ownerId && it->key == key) {
                listeners_.erase(std::next(it).base());
                return;
            }
    }
    void RemoveAllListeners() { listeners_.clear(); }

    // Adds a scene-bound call at run time (tools, tests); false with the reason logged when the
    // target has no such method or the argument does not fit.
    bool AddPersistentListener(Component& target, std::string method, MethodArg argument = {});

    [[nodiscard]] std::size_t ListenerCount() const { return listeners_.size(); }
    // The kind of value the event passes to persistent calls without an authored argument.
    [[nodiscard]] static ArgKind ValueKind() { return EventValueKind(); }

    void Invoke(Args... args) {
        const std::vector<PersistentCall> calls = persistentCalls;
        std::vector<Fn> listeners;
        listeners.reserve(listeners_.size());
        for (const Listener& l : listeners_)
            if (!l.bound || l.owner) listeners.push_back(l.fn);
        const MethodArg value = EventValue(args...);
        for (const PersistentCall& call : calls) call.Invoke(value);
        for (const Fn& fn : listeners) fn(args...);
    }

private:
    struct Listener {
        uint64_t id;
        Fn fn;
        Handle<Object> owner;
        bool bound;
        std::vector<unsigned char> key;
    };
    template <class M>
    static std::vector<unsigned char> KeyOf(M method) {
        std::vector<unsigned char> key(sizeof(M));
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    // A single int, float, bool or text value feeds persistent calls that take one argument.
    static ArgKind EventValueKind() {
        if constexpr (sizeof...(Args) == 1) {
            using A = std::decay_t<std::tuple_element_t<0, std::tuple<Args...>>>;
            if constexpr (std::is_same_v<A, bool>) return ArgKind::Bool;
            else if constexpr (std::is_integral_v<A>) return ArgKind::Int;
            else if constexpr (std::is_floating_point_v<A>) return ArgKind::Float;
            else if constexpr (std::is_convertible_v<A, std::string>) return ArgKind::String;
            else return ArgKind::None;
        } else {
            return ArgKind::None;
        }
    }
    static MethodArg EventValue(const Args&... args) {
        if constexpr (sizeof...(Args) == 1) {
            using A = std::decay_t<std::tuple_element_t<0, std::tuple<Args...>>>;
            if constexpr (std::is_same_v<A, bool>) return (args, ...);
            else if constexpr (std::is_integral_v<A>) return static_cast<int>((args, ...));
            else if constexpr (std::is_floating_point_v<A>) return static_cast<float>((args, ...));
            else if constexpr (std::is_convertible_v<A, std::string>) return std::string((args, ...));
            else return MethodArg{};
        } else {
            return MethodArg{};
        }
    }

    std::vector<Listener> listeners_;
    uint64_t nextId_ = 1;
};

template <class... Args>
bool UiEvent<Args...>::AddPersistentListener(Component& target, std::string method, MethodArg argument) {
    const std::string error = PersistentCall::Bind(target, method, argument, EventValueKind());
    if (!error.empty()) {
        PersistentCall::LogBindFailure(error);
        return false;
    }
    persistentCalls.push_back(PersistentCall{Handle<Component>(&target), std::move(method), std::move(argument)});
    return true;
}

}  // namespace engine
