/*
 * Exposes a sphere's radius to reflection and builds the shape on request from its current value,
 * centred on the local origin.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& type) {
    ReflectCollider(type);
    type.Field("radius", &SphereCollider::radius);
}

void SphereCollider::SetRadius(float value) { radius = value; }

ColliderShape SphereCollider::LocalShape() const { return ColliderShape::Sphere(glm::vec3(0.0f), radius); }

}  // namespace engine
