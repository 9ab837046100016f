#pragma once

#include "engine/core/Object.h"

#include <type_traits>

namespace engine {

// Weak reference to an object or component. Reads as empty once the target is destroyed.
// Resolve it with Get() each time it is used; never keep the raw pointer across frames.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : id_(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    [[nodiscard]] T* Get() const {
        Object* object = Object::Resolve(id_);
        if constexpr (std::is_same_v<T, Object>) {
            return object;
        } else {
            return static_cast<T*>(object);
        }
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    [[nodiscard]] bool IsEmpty() const { return Get() == nullptr; }
    [[nodiscard]] ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }

    // Equality compares identities; a destroyed target equals an empty handle.
    friend bool operator==(const Handle& a, const Handle& b) {
        return a.Get() == b.Get();
    }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

    // A handle of a derived type when the target is one, else empty.
    template <class U>
    [[nodiscard]] Handle<U> As() const {
        return Handle<U>(dynamic_cast<U*>(Get()));
    }

private:
    ObjectId id_;
};

}  // namespace engine
