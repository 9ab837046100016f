/*
 * Lookups go through the owning object to the scene and engine, and delayed calls go to the
 * engine's scheduler, while the frames of timed sequences are owned here. StartCoroutine stores a
 * record and runs it through ResumeCoroutine; a wait reports its suspended handle through
 * SuspendCoroutine, and a later ResumeCoroutine continues from there. Sequences are named by id,
 * so a resume that arrives after its record is gone does nothing.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeInfo.h"

#include <algorithm>

namespace engine {
namespace {

uint64_t NextCoroutineId() {
    static uint64_t next = 0;
    // Pre-increment makes the first id 1, which leaves 0 for the empty handle.
    return ++next;
}

}  // namespace

CoroutineContext& CoroutineContext::Current() {
    static CoroutineContext context;
    return context;
}

Component::~Component() {
    for (auto& record : coroutines_)
        if (record->root) record->root.destroy();
}

Transform& Component::transform() const { return gameObject_->transform(); }
Scene& Component::scene() const { return gameObject_->scene(); }
Engine& Component::engine() const { return gameObject_->scene().engine(); }
const Time& Component::time() const { return engine().time(); }
const TypeInfo* Component::Type() const { return type_; }

std::string Component::TypeName() const { return type_ ? type_->name : std::string(typeid(*this).name()); }

std::string Component::Describe() const {
    return (gameObject_ ? gameObject_->Path() : std::string("<no object>")) + " (" + TypeName() + ")";
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    // Stored before the scene is told, so its handler already reads the new state; a detached
    // object just keeps the flag.
    enabled_ = value;
    if (gameObject_ && !gameObject_->isDetached()) scene().OnEnabledChanged(*this);
}

void Component::Invoke(std::string_view methodName, float delaySeconds) {
    const MethodInfo* method = type_ ? type_->FindMethod(methodName) : nullptr;
    if (!method) {
        Log::Warning(Describe() + ": no method '" + std::string(methodName) + "' to invoke");
        return;
    }
    if (method->arg != ArgKind::None) {
        Log::Warning(Describe() + ": method '" + std::string(methodName) + "' takes an argument and cannot be invoked with a delay");
        return;
    }
    engine().scheduler().ScheduleCall(*this, *method, delaySeconds);
}

void Component::CancelInvoke() { engine().scheduler().CancelCalls(*this); }
void Component::CancelInvoke(std::string_view methodName) { engine().scheduler().CancelCalls(*this, methodName); }
bool Component::IsInvoking(std::string_view methodName) const { return engine().scheduler().IsPending(*this, methodName); }
bool Component::IsInvoking() const { return engine().scheduler().IsPending(*this); }

bool Component::CallMethod(std::string_view methodName) {
    const MethodInfo* method = type_ ? type_->FindMethod(methodName) : nullptr;
    if (!method || method->arg != ArgKind::None) {
        Log::Warning(Describe() + ": no parameterless method '" + std::string(methodName) + "'");
        return false;
    }
    method->call(*this, MethodArg{});
    return true;
}

CoroutineHandle Component::StartCoroutine(Task task) {
    if (!task.Valid()) return {};
    if (!gameObject_ || gameObject_->isDetached() || !gameObject_->activeInHierarchy()) {
        Log::Warning(Describe() + ": cannot start a timed sequence while the object is inactive");
        return {};
    }
    // Held by pointer so the record's address survives growth of the vector: the body may start
    // another sequence while ResumeCoroutine still uses this record.
    auto record = std::make_unique<CoroutineRecord>();
    record->id = NextCoroutineId();
    record->root = task.Release();
    record->leaf = record->root;
    const uint64_t id = record->id;
    coroutines_.push_back(std::move(record));
    // The record may already be erased when this returns, if the task ended without waiting; the
    // handle is then non-empty but IsCoroutineRunning gives false.
    ResumeCoroutine(id);
    return CoroutineHandle{id};
}

Component::CoroutineRecord* Component::FindRecord(uint64_t id) {
    for (auto& record : coroutines_)
        if (record->id == id) return record.get();
    return nullptr;
}

void Component::DestroyRecord(std::size_t index) {
    if (coroutines_[index]->root) coroutines_[index]->root.destroy();
    coroutines_.erase(coroutines_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Component::SuspendCoroutine(uint64_t id, std::coroutine_handle<> leaf) {
    if (CoroutineRecord* record = FindRecord(id)) record->leaf = leaf;
}

void Component::ResumeCoroutine(uint64_t id) {
    CoroutineRecord* record = FindRecord(id);
    if (!record || record->running || record->stopped) return;
    CoroutineContext& context = CoroutineContext::Current();
    // Saved and restored because resumes nest: if sequence 1 starts sequence 2, the context goes
    // 1, 2, then back to 1, so 1's next wait registers under its own id.
    const CoroutineContext saved = context;
    context = CoroutineContext{this, id};
    record->running = true;
    record->leaf.resume();
    record->running = false;
    context = saved;
    if (record->root.done() || record->stopped) {
        // Searched again by id, since the body may have added or removed other records and shifted
        // the indices.
        for (std::size_t i = 0; i < coroutines_.size(); ++i)
            if (coroutines_[i]->id == id) {
                DestroyRecord(i);
                break;
            }
    }
}

void Component::StopCoroutine(CoroutineHandle handle) {
    for (std::size_t i = 0; i < coroutines_.size(); ++i) {
        if (coroutines_[i]->id != handle.id) continue;
        // A frame must not be destroyed while it executes, so a sequence that stops itself is just
        // marked, and ResumeCoroutine drops it once control returns.
        if (coroutines_[i]->running) {
            coroutines_[i]->stopped = true;  // dropped at its next wait
        } else {
            DestroyRecord(i);
        }
        return;
    }
}

void Component::StopAllCoroutines() {
    for (auto& record : coroutines_)
        if (record->running) record->stopped = true;
    // Backwards, so an erase shifts only entries already visited: of records 0, 1 and 2 with 1
    // running, 2 goes, then 0, and 1 stays marked.
    for (std::size_t i = coroutines_.size(); i-- > 0;)
        if (!coroutines_[i]->running) DestroyRecord(i);
}

bool Component::IsCoroutineRunning(CoroutineHandle handle) const {
    // A stopped record can stay in the list until its resume returns, yet it counts as not
    // running.
    for (const auto& record : coroutines_)
        if (record->id == handle.id) return !record->stopped;
    return false;
}

std::size_t Component::RunningCoroutineCount() const {
    return static_cast<std::size_t>(std::count_if(coroutines_.begin(), coroutines_.end(),
                                                  [](const auto& r) { return !r->stopped; }));
}

}  // namespace engine
