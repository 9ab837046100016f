/*
 * Holds delayed method calls and suspended coroutines until their time, condition or end of frame
 * comes. Timed entries sit in two maps ordered by due time, one for game time and one for unscaled
 * time. RunTimerPass runs what is due there and then tests the conditions, while RunEndOfFrame
 * serves its own list. Owners are held by handle, so entries of a destroyed component lapse by
 * themselves.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"

#include <algorithm>

namespace engine {

void Scheduler::ScheduleCall(Component& owner, const MethodInfo& method, float delaySeconds) {
    const double due = time_.Now() + std::max(0.0f, delaySeconds);
    Entry entry;
    entry.kind = Kind::Call;
    entry.owner = Handle<Component>(&owner);
    // Kept as a pointer, so the method description has to outlive the entry.
    entry.method = &method;
    entry.frame = time_.FrameCount();
    // The sequence number keeps keys distinct when two entries are due at the same time. A
    // negative delay counts as zero.
    gameQueue_.emplace(Key{due, nextSeq_++}, std::move(entry));
}

void Scheduler::CancelCalls(const Component& owner) {
    const ObjectId id = owner.Id();
    // Compares ids without resolving the handle. Coroutine waits of the same owner share this
    // queue and are left alone.
    std::erase_if(gameQueue_, [&](const auto& kv) { return kv.second.kind == Kind::Call && kv.second.owner.Id() == id; });
}

void Scheduler::CancelCalls(const Component& owner, std::string_view methodName) {
    const ObjectId id = owner.Id();
    std::erase_if(gameQueue_, [&](const auto& kv) {
        return kv.second.kind == Kind::Call && kv.second.owner.Id() == id && kv.second.method->name == methodName;
    });
}

bool Scheduler::IsPending(const Component& owner, std::string_view methodName) const {
    const ObjectId id = owner.Id();
    return std::any_of(gameQueue_.begin(), gameQueue_.end(), [&](const auto& kv) {
        return kv.second.kind == Kind::Call && kv.second.owner.Id() == id && kv.second.method->name == methodName;
    });
}

bool Scheduler::IsPending(const Component& owner) const {
    const ObjectId id = owner.Id();
    return std::any_of(gameQueue_.begin(), gameQueue_.end(),
                       [&](const auto& kv) { return kv.second.kind == Kind::Call && kv.second.owner.Id() == id; });
}

std::size_t Scheduler::PendingCallCount() const {
    return static_cast<std::size_t>(std::count_if(gameQueue_.begin(), gameQueue_.end(), [](const auto& kv) {
        return kv.second.kind == Kind::Call && kv.second.owner;
    }));
}

void Scheduler::WaitGameSeconds(Component& owner, uint64_t coroutineId, float seconds) {
    Entry entry;
    entry.kind = Kind::Wait;
    entry.owner = Handle<Component>(&owner);
    entry.coroutineId = coroutineId;
    entry.frame = time_.FrameCount();
    gameQueue_.emplace(Key{time_.Now() + std::max(0.0f, seconds), nextSeq_++}, std::move(entry));
}

void Scheduler::WaitRealSeconds(Component& owner, uint64_t coroutineId, float seconds) {
    Entry entry;
    entry.kind = Kind::Wait;
    entry.owner = Handle<Component>(&owner);
    entry.coroutineId = coroutineId;
    entry.frame = time_.FrameCount();
    // Due times of the two clocks cannot be compared with each other, hence the separate queue.
    realQueue_.emplace(Key{time_.UnscaledNow() + std::max(0.0f, seconds), nextSeq_++}, std::move(entry));
}

// A wait of zero seconds is due at once, but RunDue holds it back for its first frame: begun in
// frame 7, it resumes in frame 8 at the earliest.
void Scheduler::WaitNextFrame(Component& owner, uint64_t coroutineId) { WaitGameSeconds(owner, coroutineId, 0.0f); }

void Scheduler::WaitEndOfFrame(Component& owner, uint64_t coroutineId) {
    endOfFrame_.push_back(Pending{Handle<Component>(&owner), coroutineId, {}});
}

void Scheduler::WaitUntil(Component& owner, uint64_t coroutineId, std::function<bool()> condition) {
    conditions_.push_back(Pending{Handle<Component>(&owner), coroutineId, std::move(condition)});
}

void Scheduler::Run(const Entry& entry) {
    Component* owner = entry.owner.Get();
    if (!owner) return;
    if (entry.kind == Kind::Call) {
        entry.method->call(*owner, MethodArg{});
    } else {
        owner->ResumeCoroutine(entry.coroutineId);
    }
}

void Scheduler::RunDue(std::map<Key, Entry>& queue, double now) {
    // Only what was queued before the pass began is eligible; waits never resume in the frame
    // they began.
    const long long frame = time_.FrameCount();
    // Keys are collected before anything runs, because the callbacks may add or erase entries in
    // this same map.
    std::vector<Key> due;
    for (const auto& [key, entry] : queue) {
        // The map is ordered by due time, so nothing after this entry can be due.
        if (key.due > now) break;
        if (entry.kind == Kind::Wait && entry.frame >= frame) continue;
        due.push_back(key);
    }
    for (const Key& key : due) {
        auto it = queue.find(key);
        if (it == queue.end()) continue;  // cancelled by an earlier entry of this pass
        // Taken out of the queue before it runs, so a method that cancels or reschedules itself
        // does not disturb the entry in use.
        Entry entry = std::move(it->second);
        queue.erase(it);
        Run(entry);
    }
}

void Scheduler::RunTimerPass() {
    RunDue(gameQueue_, time_.Now());
    RunDue(realQueue_, time_.UnscaledNow());

    std::vector<Pending> waiting;
    // Waits registered by a coroutine resumed below go into the emptied list and are first tested
    // in the next pass.
    waiting.swap(conditions_);
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        Pending& p = waiting[i];
        Component* owner = p.owner.Get();
        // Drops the wait when its owner is gone or the coroutine was stopped, without calling the
        // condition.
        if (!owner || !owner->IsCoroutineRunning(CoroutineHandle{p.coroutineId})) continue;
        if (p.condition && p.condition()) {
            owner->ResumeCoroutine(p.coroutineId);
        } else {
            conditions_.push_back(std::move(p));
        }
    }
}

void Scheduler::RunEndOfFrame() {
    std::vector<Pending> waiting;
    // A coroutine that waits for the end of frame again joins the emptied list and resumes at the
    // next call, which keeps this loop finite.
    waiting.swap(endOfFrame_);
    for (const Pending& p : waiting)
        if (Component* owner = p.owner.Get()) owner->ResumeCoroutine(p.coroutineId);
}

void Scheduler::Clear() {
    gameQueue_.clear();
    realQueue_.clear();
    conditions_.clear();
    endOfFrame_.clear();
}

}  // namespace engine
