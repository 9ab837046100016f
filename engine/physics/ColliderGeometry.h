#pragma once

#include "engine/physics/PhysicsTypes.h"

#include <optional>

namespace engine {

// A collider's shape placed in the world: the pose's scale applied to the sizes and the
// centre, then the pose's rotation and position. It is the one place where sizes are derived,
// so the physics shapes, point tests and nearest points always agree.
class ColliderGeometry {
public:
    // Sizes are clamped to kMinExtent so that a zero-sized shape stays a valid tiny solid.
    static constexpr float kMinExtent = 1e-4f;

    // `upright` keeps the shape aligned with the world axes whatever the pose rotation (the
    // character capsule); its centre offset still turns with the pose.
    [[nodiscard]] static ColliderGeometry Place(const ColliderShape& shape, const Pose& pose, bool upright);

    [[nodiscard]] ShapeType Type() const { return type_; }
    [[nodiscard]] const glm::vec3& Centre() const { return centre_; }
    [[nodiscard]] const glm::quat& Rotation() const { return rotation_; }
    // Box half sizes along its local axes.
    [[nodiscard]] const glm::vec3& HalfExtents() const { return halfExtents_; }
    // Sphere or capsule radius.
    [[nodiscard]] float Radius() const { return radius_; }
    // Capsule: half the distance between the centres of its two caps (0 for a sphere-like one).
    [[nodiscard]] float HalfSegment() const { return halfSegment_; }
    // Volume of the solid, used to weight a body's centre of mass.
    [[nodiscard]] float Volume() const;

    // Half the width of the solid's shadow on the unit axis `axis`.
    [[nodiscard]] float ProjectedRadius(const glm::vec3& axis) const;

    // True when the point lies strictly inside the solid.
    [[nodiscard]] bool Contains(const glm::vec3& point) const;
    // The point of the solid nearest to `point`; the point itself when it lies inside.
    [[nodiscard]] glm::vec3 ClosestPoint(const glm::vec3& point) const;

    struct RayEntry {
        float distance = 0.0f;
        glm::vec3 normal{0.0f};  // outward surface normal where the ray enters
    };
    // Where a ray from `origin` along the unit vector `direction` enters the solid within
    // `maxDistance`. Meant for origins outside the solid.
    [[nodiscard]] std::optional<RayEntry> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                  float maxDistance) const;

    friend bool operator==(const ColliderGeometry&, const ColliderGeometry&) = default;

private:
    ShapeType type_ = ShapeType::Box;
    glm::vec3 centre_{0.0f};
    glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 halfExtents_{0.5f};
    float radius_ = 0.5f;
    float halfSegment_ = 0.0f;
};

}  // namespace engine
