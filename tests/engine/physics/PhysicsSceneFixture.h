/*
 * Runs scenes with the physics module one fixed step at a time and keeps a text trace of the
 * contacts and taps they cause. Recorders on objects append to one process-wide list, and
 * TakeTrace() hands it over so that a test can compare it with an expected list, order included.
 * SetUp() registers the types, adds the module and empties the list, so it has to run before a
 * test builds its scene.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace physics_test {

// What the contact and tap handlers saw, as "<receiver>.<what>(<other>)".
inline std::vector<std::string>& Trace() {
    // One list serves the whole process, even across source files, because an inline function has
    // a single copy of its local static. It outlives each test, so it has to be cleared between
    // them.
    static std::vector<std::string> trace;
    return trace;
}

// Records every contact and tap of its object; `onEnter` runs after an enter is recorded.
class ContactRecorder : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ContactRecorder>&) {}
    void OnTriggerEnter(engine::Collider& other) override {
        Record("Enter", other);
        // Calling an empty std::function throws, so a recorder without a handler must skip this.
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(engine::Collider& other) override { Record("Exit", other); }
    void OnCollisionEnter(engine::Collider& other) override { Record("Hit", other); }
    void OnMouseDown() override { Trace().push_back(gameObject()->name() + ".Tap"); }

    std::function<void(engine::Collider&)> onEnter;

private:
    void Record(const char* what, const engine::Collider& other) {
        Trace().push_back(gameObject()->name() + "." + what + "(" + other.name() + ")");
    }
};

// An engine with a PhysicsSystem; Steps(n) runs frames of exactly one physics step each.
class PhysicsSceneFixture : public testing_support::EngineFixture {
public:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        EngineFixture::SetUp();
        auto& registry = engine::TypeRegistry::Instance();
        engine::RegisterPhysicsTypes(registry);
        registry.Add<ContactRecorder>("ContactRecorder");
        // physics_ only borrows the module; its ownership goes into AddModule().
        physics_ = &Eng().AddModule(std::make_unique<engine::PhysicsSystem>());
        Trace().clear();
    }

    void Steps(int count) { Step(count, kStep); }

    std::vector<std::string> TakeTrace() {
        std::vector<std::string> trace;
        // Swapping with an empty list also clears the shared one, so the next call returns only
        // later events.
        trace.swap(Trace());
        return trace;
    }

    engine::GameObject* Make(const std::string& name, const glm::vec3& position,
                             engine::GameObject* parent = nullptr) {
        engine::GameObject* object = World().CreateGameObject(name, parent);
        // This is a world position even under a parent: a child made at (11, 1, 0) below a parent
        // at (10, 0, 0) stays at x = 11.
        object->transform().SetPosition(position);
        return object;
    }

    engine::BoxCollider* AddBox(engine::GameObject* object, const glm::vec3& size, bool trigger = false) {
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        return box;
    }

    engine::SphereCollider* AddSphere(engine::GameObject* object, float radius, bool trigger = false) {
        auto* sphere = object->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(radius);
        sphere->SetTrigger(trigger);
        return sphere;
    }

    engine::Rigidbody* AddKinematic(engine::GameObject* object) {
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetKinematic(true);
        return body;
    }

    engine::PhysicsSystem* physics_ = nullptr;
};

}  // namespace physics_test
