/*
 * Turns a shape description and a pose into a solid in world space, then answers volume,
 * projection, point and ray queries on it. Place derives the sizes once, and the queries read only
 * those stored values, so each switch uses just the fields that Place filled for that shape type.
 * Box queries move the point or ray into the box's own frame, where the faces lie on the axes.
 * Capsule point queries first find the nearest point of the inner segment and then treat the
 * capsule as a sphere around it.
 */
#include "engine/physics/ColliderGeometry.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {

// Nearest point to `point` on the capsule's inner segment, in world space.
glm::vec3 NearestOnSegment(const glm::vec3& centre, const glm::vec3& axis, float halfSegment,
                           const glm::vec3& point) {
    // The axis must have unit length, so that the dot product is a distance along it. With a half
    // segment of 1, a point 3 units up the axis clamps to 1, the centre of the upper cap.
    const float t = std::clamp(glm::dot(point - centre, axis), -halfSegment, halfSegment);
    return centre + axis * t;
}

// Entry distance of a ray (unit direction) into a sphere, for origins outside it.
std::optional<float> EnterSphere(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& centre,
                                 float radius) {
    // Solves t*t + 2bt + c = 0, which has no leading factor because the direction has unit length.
    // From 5 units away, aimed at the centre of a sphere of radius 1: b = -5, c = 24, the
    // discriminant is 1 and t = 4.
    const glm::vec3 offset = origin - centre;
    const float b = glm::dot(offset, direction);
    const float c = glm::dot(offset, offset) - radius * radius;
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) {
        return std::nullopt;
    }
    const float t = -b - std::sqrt(discriminant);
    // The nearer root is negative when the sphere lies behind the origin and also when the origin
    // is inside it, so neither case counts as an entry.
    if (t < 0.0f) {
        return std::nullopt;
    }
    return t;
}

}  // namespace

ColliderGeometry ColliderGeometry::Place(const ColliderShape& shape, const Pose& pose, bool upright) {
    // Sizes use the absolute scale, so a mirrored object keeps positive extents; the centre offset
    // below uses the signed scale, so it moves to the mirrored side.
    const glm::vec3 scale = glm::abs(pose.scale);
    ColliderGeometry geometry;
    geometry.type_ = shape.type;
    geometry.centre_ = pose.position + pose.rotation * (pose.scale * shape.centre);
    geometry.rotation_ = upright ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : glm::normalize(pose.rotation);
    switch (shape.type) {
    case ShapeType::Box:
        // The size holds full edge lengths, hence the half: an edge of 2 at scale 3 gives a half
        // extent of 3. Clamping after scaling also covers an axis whose scale is zero.
        geometry.halfExtents_ = glm::max(glm::abs(shape.size) * scale * 0.5f, glm::vec3(kMinExtent));
        break;
    case ShapeType::Sphere:
        // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale
        // (1, 2, 3) becomes 1.5.
        geometry.radius_ = std::max(std::abs(shape.radius) * std::max({scale.x, scale.y, scale.z}), kMinExtent);
        break;
    case ShapeType::Capsule: {
        // The height includes both caps, so the radius is taken off each half: height 2 and radius
        // 0.5 leave a half segment of 0.5. When the scaled height is below the diameter, the
        // segment becomes 0 and the capsule is a sphere of the full radius.
        geometry.radius_ = std::max(std::abs(shape.radius) * std::max(scale.x, scale.z), kMinExtent);
        const float height = std::abs(shape.height) * scale.y;
        geometry.halfSegment_ = std::max(0.0f, height * 0.5f - geometry.radius_);
        break;
    }
    }
    return geometry;
}

float ColliderGeometry::Volume() const {
    const float sphere = 4.0f / 3.0f * glm::pi<float>() * radius_ * radius_ * radius_;
    switch (type_) {
    case ShapeType::Box:
        return 8.0f * halfExtents_.x * halfExtents_.y * halfExtents_.z;
    case ShapeType::Sphere:
        return sphere;
    case ShapeType::Capsule:
        // The two caps together make one whole sphere, and the cylinder between them is twice the
        // half segment long.
        return sphere + glm::pi<float>() * radius_ * radius_ * 2.0f * halfSegment_;
    }
    return 0.0f;
}

float ColliderGeometry::ProjectedRadius(const glm::vec3& axis) const {
    switch (type_) {
    case ShapeType::Box: {
        const glm::mat3 axes = glm::mat3_cast(rotation_);
        // Each box axis adds its half extent weighted by how far it leans along the given axis. A
        // unit cube turned 45 degrees about z has 0.707 * 0.5 twice along x, about 0.707.
        return std::abs(glm::dot(axes[0], axis)) * halfExtents_.x + std::abs(glm::dot(axes[1], axis)) * halfExtents_.y +
               std::abs(glm::dot(axes[2], axis)) * halfExtents_.z;
    }
    case ShapeType::Sphere:
        return radius_;
    case ShapeType::Capsule: {
        const glm::vec3 along = rotation_ * glm::vec3(0.0f, 1.0f, 0.0f);
        return std::abs(glm::dot(along, axis)) * halfSegment_ + radius_;
    }
    }
    return 0.0f;
}

bool ColliderGeometry::Contains(const glm::vec3& point) const {
    switch (type_) {
    case ShapeType::Box: {
        // The absolute value folds the box onto one corner, so a single comparison per axis covers
        // both faces. A point exactly on a face counts as outside.
        const glm::vec3 local = glm::abs(glm::inverse(rotation_) * (point - centre_));
        return local.x < halfExtents_.x && local.y < halfExtents_.y && local.z < halfExtents_.z;
    }
    case ShapeType::Sphere:
        return glm::length(point - centre_) < radius_;
    case ShapeType::Capsule: {
        const glm::vec3 axis = rotation_ * glm::vec3(0.0f, 1.0f, 0.0f);
        return glm::length(point - NearestOnSegment(centre_, axis, halfSegment_, point)) < radius_;
    }
    }
    return false;
}

glm::vec3 ColliderGeometry::ClosestPoint(const glm::vec3& point) const {
    // Leaving early for inside points also protects the normalize calls below: a point that gets
    // past here is at least one radius from the centre or core, and Place never lets the radius
    // fall below kMinExtent.
    if (Contains(point)) {
        return point;
    }
    switch (type_) {
    case ShapeType::Box: {
        const glm::vec3 local = glm::inverse(rotation_) * (point - centre_);
        return centre_ + rotation_ * glm::clamp(local, -halfExtents_, halfExtents_);
    }
    case ShapeType::Sphere:
        return centre_ + glm::normalize(point - centre_) * radius_;
    case ShapeType::Capsule: {
        const glm::vec3 axis = rotation_ * glm::vec3(0.0f, 1.0f, 0.0f);
        const glm::vec3 core = NearestOnSegment(centre_, axis, halfSegment_, point);
        return core + glm::normalize(point - core) * radius_;
    }
    }
    return point;
}

std::optional<ColliderGeometry::RayEntry> ColliderGeometry::Raycast(const glm::vec3& origin,
                                                                    const glm::vec3& direction,
                                                                    float maxDistance) const {
    std::optional<RayEntry> entry;
    // Keeps the nearest candidate within range, so the shapes can offer their surfaces in whatever
    // order suits them.
    auto consider = [&](float t, const glm::vec3& normal) {
        if (t >= 0.0f && t <= maxDistance && (!entry || t < entry->distance)) {
            entry = RayEntry{t, normal};
        }
    };
    switch (type_) {
    case ShapeType::Sphere:
        if (auto t = EnterSphere(origin, direction, centre_, radius_)) {
            consider(*t, glm::normalize(origin + direction * *t - centre_));
        }
        break;
    case ShapeType::Box: {
        // Slabs in the box's own frame; the last slab entered is the face hit.
        const glm::quat inverse = glm::inverse(rotation_);
        const glm::vec3 o = inverse * (origin - centre_);
        const glm::vec3 d = inverse * direction;
        float enter = -std::numeric_limits<float>::infinity();
        float leave = std::numeric_limits<float>::infinity();
        int face = -1;
        for (int axis = 0; axis < 3; ++axis) {
            // The ray runs parallel to this pair of faces, and dividing by its component would
            // blow up. It is either outside the slab for its whole length, a sure miss, or inside
            // it and not limited by this axis.
            if (std::abs(d[axis]) < 1e-12f) {
                if (std::abs(o[axis]) > halfExtents_[axis]) {
                    return std::nullopt;
                }
                continue;
            }
            // Distances to the two face planes. From o = 5 with d = -1 and a half extent of 1 they
            // come out as 6 and 4, and the swap puts the entry first.
            float near = (-halfExtents_[axis] - o[axis]) / d[axis];
            float far = (halfExtents_[axis] - o[axis]) / d[axis];
            if (near > far) {
                std::swap(near, far);
            }
            if (near > enter) {
                enter = near;
                face = axis;
            }
            leave = std::min(leave, far);
        }
        // No face is set when the direction is close to zero on all three axes. Entering the last
        // slab after leaving another means the ray passes beside the box.
        if (face < 0 || enter > leave) {
            return std::nullopt;
        }
        glm::vec3 normal(0.0f);
        // The entered face looks back against the ray, so its normal has the opposite sign to the
        // direction on that axis.
        normal[face] = d[face] > 0.0f ? -1.0f : 1.0f;
        consider(enter, rotation_ * normal);
        break;
    }
    case ShapeType::Capsule: {
        const glm::quat inverse = glm::inverse(rotation_);
        const glm::vec3 o = inverse * (origin - centre_);
        const glm::vec3 d = inverse * direction;
        // The side: an infinite cylinder around local y, kept where it lies between the caps.
        const float a = d.x * d.x + d.z * d.z;
        // A ray almost parallel to the capsule's axis cannot enter through the side, so only the
        // caps are tried.
        if (a > 1e-12f) {
            const float b = o.x * d.x + o.z * d.z;
            const float c = o.x * o.x + o.z * o.z - radius_ * radius_;
            // The direction loses its y part here and is no longer of unit length, so the factor a
            // stays in the quadratic; t is still a distance along the full ray.
            const float discriminant = b * b - a * c;
            if (discriminant < 0.0f) {
                return std::nullopt;  // misses the cylinder that holds the whole capsule
            }
            const float t = (-b - std::sqrt(discriminant)) / a;
            const glm::vec3 p = o + d * t;
            if (std::abs(p.y) <= halfSegment_) {
                consider(t, rotation_ * glm::normalize(glm::vec3(p.x, 0.0f, p.z)));
            }
        }
        // Both caps are tested as whole spheres. The half buried in the capsule does no harm: a
        // ray from outside crosses the real surface first, and consider keeps that smaller
        // distance.
        for (const float end : {-halfSegment_, halfSegment_}) {
            const glm::vec3 cap(0.0f, end, 0.0f);
            if (auto t = EnterSphere(o, d, cap, radius_)) {
                consider(*t, rotation_ * glm::normalize(o + d * *t - cap));
            }
        }
        break;
    }
    }
    return entry;
}

}  // namespace engine
