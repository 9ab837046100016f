#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Collider;
class Engine;
class GameObject;
class Scene;
class Time;
class Transform;
struct TypeInfo;

// Identifies one running timed sequence of a component; empty when the start was refused.
struct CoroutineHandle {
    uint64_t id = 0;
    [[nodiscard]] bool IsEmpty() const { return id == 0; }
    friend bool operator==(const CoroutineHandle&, const CoroutineHandle&) = default;
};

// A behaviour attached to a scene object. The engine calls the hooks a type overrides:
//   Awake      once, when its object first becomes active in hierarchy (even if not enabled)
//   OnEnable   every time it becomes live (enabled and its object active in hierarchy)
//   Start      once, the first time it is live, before its first FixedUpdate and Update
//   FixedUpdate every physics step (never at time scale 0), Update / LateUpdate every frame
//   OnDisable  when it stops being live; OnDestroy once, after OnDisable, when destroyed
// Hook names follow the common engine so scene authors and game code read naturally.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    // Contacts (delivered to every component of the two colliders' objects, enabled or not).
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(Collider& other) {}
    // A tap on a collider of this object.
    virtual void OnMouseDown() {}
    // A renderer of this object passed from unseen to seen by an enabled camera.
    virtual void OnBecameVisible() {}
    virtual void OnGUI() {}
    // Engine modules: the object became active / inactive in hierarchy (called for every awoken
    // component of the subtree, live or not, after OnEnable / OnDisable).
    virtual void OnActivatedInHierarchy() {}
    virtual void OnDeactivatedInHierarchy() {}

    [[nodiscard]] GameObject* gameObject() const { return gameObject_; }
    [[nodiscard]] Transform& transform() const;
    [[nodiscard]] Scene& scene() const;
    [[nodiscard]] Engine& engine() const;
    [[nodiscard]] const Time& time() const;
    [[nodiscard]] const TypeInfo* Type() const;
    [[nodiscard]] std::string TypeName() const;
    // "/Root/Child (TypeName)" for messages.
    [[nodiscard]] std::string Describe() const;

    [[nodiscard]] bool enabled() const { return enabled_; }
    // Writing the current value again does nothing.
    void SetEnabled(bool value);
    // Enabled and its object active in hierarchy (and created).
    [[nodiscard]] bool IsLive() const { return liveNotified_; }
    [[nodiscard]] bool IsAwake() const { return awoken_; }
    [[nodiscard]] bool HasStarted() const { return started_; }
    // Destroyed (its destroy step ran); freed in the frame's destruction phase.
    [[nodiscard]] bool IsDestroyed() const { return destroyed_; }

    // Delayed call of a registered parameterless method, on game time. Unknown names warn.
    void Invoke(std::string_view methodName, float delaySeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view methodName);
    [[nodiscard]] bool IsInvoking(std::string_view methodName) const;
    [[nodiscard]] bool IsInvoking() const;
    // Calls a registered method now, with an optional argument; false (with a warning) when the
    // name or the argument kind does not match.
    bool CallMethod(std::string_view methodName);

    // Starts a sequence: it runs at once up to its first wait. Refused with a warning (empty
    // handle) when the object is inactive in hierarchy.
    CoroutineHandle StartCoroutine(Task task);
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();
    [[nodiscard]] bool IsCoroutineRunning(CoroutineHandle handle) const;
    [[nodiscard]] std::size_t RunningCoroutineCount() const;

    // Engine side: the waits record where a sequence is suspended; the scheduler resumes it.
    void SuspendCoroutine(uint64_t id, std::coroutine_handle<> leaf);
    void ResumeCoroutine(uint64_t id);

private:
    friend class GameObject;
    friend class Scene;

    struct CoroutineRecord {
        uint64_t id = 0;
        Task::Handle root;
        std::coroutine_handle<> leaf;
        bool running = false;
        bool stopped = false;
    };
    void DestroyRecord(std::size_t index);
    CoroutineRecord* FindRecord(uint64_t id);

    GameObject* gameObject_ = nullptr;
    const TypeInfo* type_ = nullptr;
    std::vector<std::unique_ptr<CoroutineRecord>> coroutines_;
    uint64_t order_ = 0;  // creation order: scene order at load, then run-time creation
    bool enabled_ = true;
    bool awoken_ = false;
    bool liveNotified_ = false;
    bool hierarchyActive_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    bool destroyPending_ = false;
};

// The sequence being resumed right now; the waits register against it.
struct CoroutineContext {
    Component* owner = nullptr;
    uint64_t id = 0;
    [[nodiscard]] static CoroutineContext& Current();
};

}  // namespace engine
