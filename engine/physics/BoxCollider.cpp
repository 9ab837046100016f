/*
 * Supplies the box shape of a collider: LocalShape hands out the unscaled size around a zero
 * centre, and the base class's pose adds centre, turn and scale.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& type) {
    ReflectCollider(type);
    type.Field("size", &BoxCollider::size);
}

void BoxCollider::SetSize(const glm::vec3& value) { size = value; }

ColliderShape BoxCollider::LocalShape() const { return ColliderShape::Box(glm::vec3(0.0f), size); }

}  // namespace engine
