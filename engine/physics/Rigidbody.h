#pragma once

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

#include <glm/glm.hpp>

namespace engine {

class PhysicsSystem;
template <class T>
class TypeBuilder;

// Makes its object a rigid body of the engine's PhysicsSystem: the colliders on the object and on
// its descendants without a nearer body move with it.
//
// The body exists while the object is active in hierarchy (the component's enabled flag does not
// matter); hiding the object removes it and showing it again puts it back at the transform, at
// rest. A dynamic body is simulated and writes its object's world pose after each physics step;
// writing the transform from code teleports it. A kinematic body follows its transform at every
// physics step and ignores forces. A body that becomes dynamic starts at rest. Detached from its
// parent, a body keeps its world pose and moves freely from there.
//
// The setters apply at once; fields written directly apply at the next physics step.
class Rigidbody final : public Component {
public:
    float mass = 1.0f;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;

    static void Reflect(TypeBuilder<Rigidbody>& type);

    void SetMass(float value);
    void SetUseGravity(bool value);
    void SetKinematic(bool value);
    void SetFreezeRotation(bool value);

    // Units per second; a kinematic body reads the velocity of its last step's motion.
    [[nodiscard]] glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& value);
    // Radians per second about the world axes.
    [[nodiscard]] glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& value);

    // Force: velocity change force / mass x step length at the next physics step (forces added
    // between steps add up). Impulse: velocity change impulse / mass at once.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // Torque about the body's own axes.
    void AddRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // force x (1 - d / radius) along centre -> the nearest point of the body's colliders (d its
    // distance), applied there as a continuous force; radius 0 has no fall-off and no limit,
    // beyond the radius nothing happens; a negative force pulls toward the centre.
    void AddExplosionForce(float force, const glm::vec3& centre, float radius);

    // The body in the physics world; none while the object is inactive or without a system.
    [[nodiscard]] BodyId physicsId() const;

    void OnActivatedInHierarchy() override;
    void OnDeactivatedInHierarchy() override;
    void OnDestroy() override;

private:
    [[nodiscard]] PhysicsSystem* System() const;
    // The system and body for an operation, or null after a warning naming the operation.
    [[nodiscard]] PhysicsSystem* SystemFor(const char* operation) const;
    void ApplySettings();

    mutable bool warned_ = false;
};

}  // namespace engine
