#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Multicast event. Listeners run in the order added; adding or removing while the event is
// being raised is safe (changes apply from the next raise; a removed listener is not called
// again). Listeners bound to an object are skipped and dropped once it is destroyed, so an event
// that outlives a scene never calls a dead component.
template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    // Returns an id for Remove.
    uint64_t Add(Fn fn) { return AddEntry(Entry{nextId_++, std::move(fn), {}, false, {}}); }

    // Bound to a member function of `owner`; removed by Remove(owner, method) like a delegate.
    template <class T>
    uint64_t Add(T* owner, void (T::*method)(Args...)) {
        Handle<Object> handle(static_cast<Object*>(owner));
        Entry entry{nextId_++, [handle, method](Args... args) {
                        if (auto* target = static_cast<T*>(handle.Get())) (target->*method)(args...);
                    },
                    handle, true, KeyOf(method)};
        return AddEntry(std::move(entry));
    }

    void Remove(uint64_t id) {
        for (auto& e : entries_)
            if (e.id == id && !e.removed) {
                e.removed = true;
                break;
            }
        Compact();
    }

    // Removes the most recently added binding of `method` on `owner`.
    template <class T>
    void Remove(T* owner, void (T::*method)(Args...)) {
        const ObjectId ownerId = static_cast<Object*>(owner)->Id();
        const auto key = KeyOf(method);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if (!it->removed && it->bound && it->owner.Id() == ownerId && it->key == key) {
                it->removed = true;
                break;
            }
        Compact();
    }

    void Clear() {
        for (auto& e : entries_) e.removed = true;
        Compact();
    }

    void Invoke(Args... args) {
        ++raising_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
            if (entries_[i].removed) continue;
            if (entries_[i].bound && !entries_[i].owner) {
                entries_[i].removed = true;
                continue;
            }
            Fn fn = entries_[i].fn;  // the listener may remove itself
            fn(args...);
        }
        --raising_;
        Compact();
    }

    [[nodiscard]] std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (const auto& e : entries_)
            if (!e.removed && (!e.bound || e.owner)) ++n;
        return n;
    }
    [[nodiscard]] bool Empty() const { return ListenerCount() == 0; }

private:
    using Key = std::vector<unsigned char>;
    struct Entry {
        uint64_t id;
        Fn fn;
        Handle<Object> owner;
        bool bound;
        Key key;
        bool removed = false;
    };

    template <class M>
    static Key KeyOf(M method) {
        Key key(sizeof(M));
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    uint64_t AddEntry(Entry entry) {
        const uint64_t id = entry.id;
        // Appended entries are beyond the count captured by a running Invoke.
        entries_.push_back(std::move(entry));
        return id;
    }
    void Compact() {
        if (raising_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }

    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    int raising_ = 0;
};

// The game's parameterless callback type.
using BasicCallBack = Event<>;

}  // namespace engine
