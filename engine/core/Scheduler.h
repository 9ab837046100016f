#pragma once

#include "engine/core/Handle.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Time;
struct MethodInfo;

// Delayed calls by name and the waits of timed sequences, run in the frame's timer pass in
// due-time order (ties in scheduling order). A call or wait scheduled during a pass runs at the
// earliest in the next frame's pass.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}

    // Delayed call of a parameterless registered method. Negative delays count as 0.
    void ScheduleCall(Component& owner, const MethodInfo& method, float delaySeconds);
    void CancelCalls(const Component& owner);
    void CancelCalls(const Component& owner, std::string_view methodName);
    [[nodiscard]] bool IsPending(const Component& owner, std::string_view methodName) const;
    [[nodiscard]] bool IsPending(const Component& owner) const;
    [[nodiscard]] std::size_t PendingCallCount() const;

    // Waits of the sequence `coroutineId` owned by `owner`.
    void WaitGameSeconds(Component& owner, uint64_t coroutineId, float seconds);
    void WaitRealSeconds(Component& owner, uint64_t coroutineId, float seconds);
    void WaitNextFrame(Component& owner, uint64_t coroutineId);
    void WaitEndOfFrame(Component& owner, uint64_t coroutineId);
    void WaitUntil(Component& owner, uint64_t coroutineId, std::function<bool()> condition);

    // Frame phases.
    void RunTimerPass();
    void RunEndOfFrame();

    // Drops everything (scene unload drops the entries of destroyed owners on its own).
    void Clear();

private:
    enum class Kind { Call, Wait };
    struct Key {
        double due;
        uint64_t seq;
        friend bool operator<(const Key& a, const Key& b) {
            return a.due != b.due ? a.due < b.due : a.seq < b.seq;
        }
    };
    struct Entry {
        Kind kind = Kind::Call;
        Handle<Component> owner;
        const MethodInfo* method = nullptr;
        uint64_t coroutineId = 0;
        long long frame = 0;
    };
    struct Pending {
        Handle<Component> owner;
        uint64_t coroutineId = 0;
        std::function<bool()> condition;
    };

    void Run(const Entry& entry);
    void RunDue(std::map<Key, Entry>& queue, double now);

    const Time& time_;
    uint64_t nextSeq_ = 1;
    std::map<Key, Entry> gameQueue_;
    std::map<Key, Entry> realQueue_;
    std::vector<Pending> conditions_;
    std::vector<Pending> endOfFrame_;
};

}  // namespace engine
