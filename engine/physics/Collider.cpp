/*
 * Ties a component to its shape in the physics system and works out where that shape stands.
 * WorldPose combines the object's transform with the centre and ShapeTurn; WorldBounds places
 * LocalShape at that pose through ColliderGeometry. The enable, disable and destroy callbacks pass
 * the collider on to the PhysicsSystem and do nothing when the engine has none.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <limits>

namespace engine {

void Collider::SetTrigger(bool value) { isTrigger = value; }

void Collider::SetCenter(const glm::vec3& value) { center = value; }

Rigidbody* Collider::attachedRigidbody() const {
    for (const GameObject* object = gameObject(); object; object = object->parent()) {
        // The nearest body owner ends the search whatever its type, so a collider under a
        // CharacterController gets null even if a Rigidbody sits higher up.
        if (Component* owner = PhysicsSystem::BodyOwnerOf(*object)) return dynamic_cast<Rigidbody*>(owner);
    }
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    ColliderShape shape = LocalShape();
    // WorldPose already contains the centre; an offset left in the shape would be applied twice.
    shape.centre = glm::vec3(0.0f);
    const ColliderGeometry geometry = ColliderGeometry::Place(shape, WorldPose(), StaysUpright());
    glm::vec3 half(0.0f);
    switch (geometry.Type()) {
    case ShapeType::Box: {
        const glm::mat3 axes = glm::mat3_cast(geometry.Rotation());
        // Each turned axis adds its absolute reach to the world box: half extents of 1 turned 45
        // degrees about y reach 0.707 + 0.707 = 1.414 along x.
        for (int i = 0; i < 3; ++i) half += glm::abs(axes[i]) * geometry.HalfExtents()[i];
        break;
    }
    case ShapeType::Sphere:
        half = glm::vec3(geometry.Radius());
        break;
    case ShapeType::Capsule: {
        const glm::vec3 axis = geometry.Rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
        // The box encloses the inner segment and is then grown by the radius: half segment 0.5 and
        // radius 0.5 lying along x give (1, 0.5, 0.5).
        half = glm::abs(axis) * geometry.HalfSegment() + glm::vec3(geometry.Radius());
        break;
    }
    }
    return Bounds{geometry.Centre() - half, geometry.Centre() + half};
}

const std::string& Collider::tag() const { return gameObject()->tag(); }

const std::string& Collider::name() const { return gameObject()->name(); }

bool Collider::CompareTag(std::string_view tag) const { return gameObject()->CompareTag(tag); }

Pose Collider::WorldPose() const {
    const Transform& t = transform();
    // With an x capsule and scale (3, 1, 1), undoing the turn gives (-1, 3, 1), and the absolute
    // value (1, 3, 1): the stretch lands on the capsule's length, not its radius.
    const glm::quat turn = ShapeTurn();
    Pose pose;
    pose.position = t.TransformPoint(center);
    pose.rotation = glm::normalize(t.rotation() * turn);
    // A quarter turn swaps axes, so the scale is read along the shape's own axes.
    pose.scale = glm::abs(glm::inverse(turn) * t.lossyScale());
    return pose;
}

glm::quat Collider::ShapeTurn() const { return glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }

bool Collider::StaysUpright() const { return false; }

PhysicsSystem* Collider::System() const { return engine().GetModule<PhysicsSystem>(); }

void Collider::OnEnable() {
    if (PhysicsSystem* system = System()) system->EnableCollider(*this);
}

void Collider::OnDisable() {
    if (PhysicsSystem* system = System()) system->DisableCollider(*this);
}

void Collider::OnDestroy() {
    if (PhysicsSystem* system = System()) system->RemoveCollider(*this);
}

}  // namespace engine
