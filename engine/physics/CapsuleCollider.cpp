/*
 * Supplies a capsule collider in two halves: LocalShape describes it standing along y, and
 * ShapeTurn gives the rotation that the base class's WorldPose folds in to lay it along another
 * axis.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/TypeBuilder.h"

#include <glm/gtc/constants.hpp>

namespace engine {

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& type) {
    ReflectCollider(type);
    type.Field("radius", &CapsuleCollider::radius);
    type.Field("height", &CapsuleCollider::height);
    type.Field("direction", &CapsuleCollider::direction);
}

void CapsuleCollider::SetRadius(float value) { radius = value; }

void CapsuleCollider::SetHeight(float value) { height = value; }

void CapsuleCollider::SetDirection(int value) { direction = value; }

ColliderShape CapsuleCollider::LocalShape() const {
    return ColliderShape::Capsule(glm::vec3(0.0f), radius, height);
}

glm::quat CapsuleCollider::ShapeTurn() const {
    // The world's capsules stand along y; a quarter turn lays one along x or z.
    const float quarter = glm::half_pi<float>();
    // The signs carry +y onto the positive axis: -90 degrees about z takes (0, 1, 0) to (1, 0, 0),
    // +90 degrees about x takes it to (0, 0, 1).
    switch (direction) {
    case 0:
        return glm::angleAxis(-quarter, glm::vec3(0.0f, 0.0f, 1.0f));
    case 2:
        return glm::angleAxis(quarter, glm::vec3(1.0f, 0.0f, 0.0f));
    default:
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
}

}  // namespace engine
