/*
 * Forwards a component's rigid body settings, velocities and forces to the engine's PhysicsSystem,
 * which maps the component to a body id in its physics world. No id or system pointer is kept
 * here: both are looked up on each call, so a body removed and added again is picked up without
 * extra work. Activation adds the body, while deactivation and destruction remove it. Writes to
 * velocity and forces go through a check that warns when there is no body; reads return defaults
 * silently.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::mass);
    type.Field("useGravity", &Rigidbody::useGravity);
    type.Field("isKinematic", &Rigidbody::isKinematic);
    type.Field("freezeRotation", &Rigidbody::freezeRotation);
}

PhysicsSystem* Rigidbody::System() const { return engine().GetModule<PhysicsSystem>(); }

// Returns non-null only when the component has a valid body, so callers can pass BodyOf(*this) to
// the world without checking it again.
PhysicsSystem* Rigidbody::SystemFor(const char* operation) const {
    PhysicsSystem* system = System();
    if (system && system->BodyOf(*this).IsValid()) return system;
    // Scripts call these every frame: one line per component is enough.
    if (!warned_) {
        // The flag is shared by all operations and is not reset here: after a dropped AddForce has
        // warned, a later dropped SetVelocity on this component is silent. It is mutable because
        // this method is const.
        warned_ = true;
        Log::Warning(Describe() + ": " + operation + " ignored, the body is not in a physics world" +
                     (system ? " (its object is inactive)" : " (the engine has no PhysicsSystem)"));
    }
    return nullptr;
}

// Passes the whole component, so setters must store the new value in the field before calling
// this. Without a system the value simply stays in the field, with no warning.
void Rigidbody::ApplySettings() {
    if (PhysicsSystem* system = System()) system->ApplyRigidbodySettings(*this);
}

void Rigidbody::SetMass(float value) {
    mass = value;
    ApplySettings();
}

void Rigidbody::SetUseGravity(bool value) {
    useGravity = value;
    ApplySettings();
}

void Rigidbody::SetKinematic(bool value) {
    isKinematic = value;
    ApplySettings();
}

void Rigidbody::SetFreezeRotation(bool value) {
    freezeRotation = value;
    ApplySettings();
}

glm::vec3 Rigidbody::velocity() const {
    PhysicsSystem* system = System();
    // A null system gives a default BodyId, which must be invalid because the next line
    // dereferences system whenever the id is valid.
    const BodyId id = system ? system->BodyOf(*this) : BodyId{};
    return id.IsValid() ? system->world().GetLinearVelocity(id) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(const glm::vec3& value) {
    if (PhysicsSystem* system = SystemFor("SetVelocity")) system->world().SetLinearVelocity(system->BodyOf(*this), value);
}

glm::vec3 Rigidbody::angularVelocity() const {
    PhysicsSystem* system = System();
    const BodyId id = system ? system->BodyOf(*this) : BodyId{};
    return id.IsValid() ? system->world().GetAngularVelocity(id) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& value) {
    if (PhysicsSystem* system = SystemFor("SetAngularVelocity")) {
        system->world().SetAngularVelocity(system->BodyOf(*this), value);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (PhysicsSystem* system = SystemFor("AddForce")) system->world().AddForce(system->BodyOf(*this), force, mode);
}

void Rigidbody::AddRelativeTorque(const glm::vec3& torque, ForceMode mode) {
    PhysicsSystem* system = SystemFor("AddRelativeTorque");
    if (!system) return;
    // The torque turns about the body's axes as the transform has them now.
    system->SyncBodyPose(*this);
    system->world().AddRelativeTorque(system->BodyOf(*this), torque, mode);
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& centre, float radius) {
    PhysicsSystem* system = SystemFor("AddExplosionForce");
    if (!system) return;
    // The nearest point is measured on the colliders where the transform has them now.
    system->SyncBodyPose(*this);
    system->world().AddExplosionForce(system->BodyOf(*this), force, centre, radius);
}

BodyId Rigidbody::physicsId() const {
    PhysicsSystem* system = System();
    return system ? system->BodyOf(*this) : BodyId{};
}

void Rigidbody::OnActivatedInHierarchy() {
    if (PhysicsSystem* system = System()) system->AddBody(*this);
}

void Rigidbody::OnDeactivatedInHierarchy() {
    if (PhysicsSystem* system = System()) system->RemoveBody(*this);
}

void Rigidbody::OnDestroy() {
    // Makes the same call as deactivation, so RemoveBody must accept a component it has already
    // removed if both hooks run.
    if (PhysicsSystem* system = System()) system->RemoveBody(*this);
}

}  // namespace engine
