/*
 * Builds ColliderShape values for the three shape types; each factory sets the type and the fields
 * that type uses and leaves the rest at their defaults, so a Sphere still carries size 1 and
 * height 2.
 */
#include "engine/physics/PhysicsTypes.h"

namespace engine {

ColliderShape ColliderShape::Box(const glm::vec3& centre, const glm::vec3& size) {
    ColliderShape shape;
    shape.type = ShapeType::Box;
    shape.centre = centre;
    shape.size = size;
    return shape;
}

ColliderShape ColliderShape::Sphere(const glm::vec3& centre, float radius) {
    ColliderShape shape;
    shape.type = ShapeType::Sphere;
    shape.centre = centre;
    shape.radius = radius;
    return shape;
}

ColliderShape ColliderShape::Capsule(const glm::vec3& centre, float radius, float height) {
    ColliderShape shape;
    shape.type = ShapeType::Capsule;
    shape.centre = centre;
    shape.radius = radius;
    shape.height = height;
    return shape;
}

}  // namespace engine
