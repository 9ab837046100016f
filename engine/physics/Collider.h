#pragma once

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class PhysicsSystem;
class Rigidbody;
struct Bounds;  // engine/graphics/MeshRenderer.h
template <class T>
class TypeBuilder;

// Base of the shapes that take part in physics (box, sphere, capsule, character capsule).
//
// A collider exists in the engine's PhysicsSystem from the first time it is live. It takes part
// in contacts and ray casts only while live (enabled and its object active in hierarchy);
// disabling it, hiding its object or destroying it forgets its contacts without a leave, and
// becoming live again inside another collider gives an enter at the next physics step.
// It belongs to the body on its own object or its nearest ancestor (Rigidbody, CharacterController
// or a KinematicBodySource component); without one it is static. Its pose is its object's
// transform, read at every physics step; the shape is scaled by the object's lossy scale.
// Shape, centre and trigger changes apply from the next physics step.
class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 center{0.0f};  // in the object's own space, before scale

    void SetTrigger(bool value);
    void SetCenter(const glm::vec3& value);

    // The Rigidbody this collider moves with: the body of its own object or of its nearest
    // ancestor that has one, when that body is a Rigidbody; otherwise null.
    [[nodiscard]] Rigidbody* attachedRigidbody() const;
    // World-space box around the collider as it stands now.
    [[nodiscard]] Bounds WorldBounds() const;
    // A collider's tag and name are its object's.
    [[nodiscard]] const std::string& tag() const;
    [[nodiscard]] const std::string& name() const;
    [[nodiscard]] bool CompareTag(std::string_view tag) const;

    // Engine side: the shape without centre and scale, along its own axes.
    [[nodiscard]] virtual ColliderShape LocalShape() const = 0;
    // The shape and world pose handed to the physics world: the centre is folded into the pose
    // position, the capsule direction into its rotation, and the scale follows the shape's axes.
    [[nodiscard]] Pose WorldPose() const;
    // The collider's id in the physics world; none before its first activation.
    [[nodiscard]] ColliderId physicsId() const { return physicsId_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Turns the shape's own axes (a capsule stands along y) into the collider's.
    [[nodiscard]] virtual glm::quat ShapeTurn() const;
    // The shape keeps to the world axes whatever the object's rotation (the character capsule).
    [[nodiscard]] virtual bool StaysUpright() const;
    [[nodiscard]] PhysicsSystem* System() const;
    // The fields LocalShape and ShapeTurn are made of, side by side in the object: the physics
    // step compares their bytes to notice a change instead of building the shape every step.
    void SetShapeFields(const void* first, std::size_t bytes) {
        shapeFields_ = first;
        shapeFieldBytes_ = bytes;
    }

    template <class T>
    static void ReflectCollider(TypeBuilder<T>& type) {
        type.Field("isTrigger", &Collider::isTrigger);
        type.Field("center", &Collider::center);
    }

private:
    friend class PhysicsSystem;
    ColliderId physicsId_;
    const void* shapeFields_ = nullptr;
    std::size_t shapeFieldBytes_ = 0;
};

}  // namespace engine
