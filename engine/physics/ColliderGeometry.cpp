#include "engine/physics/ColliderGeometry.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Nearest point to `point` on the capsule's inner segment, in world space.
glm::vec3 NearestOnSegment(const glm::vec3& centre, const glm::vec3& axis, float halfSegment,
                           const glm::vec3& point) {
    const float t = std::clamp(glm::dot(point - centre, axis), -halfSegment, halfSegment);
    return centre + axis * t;
}

}  // namespace

ColliderGeometry ColliderGeometry::Place(const ColliderShape& shape, const Pose& pose, bool upright) {
    const glm::vec3 scale = glm::abs(pose.scale);
    ColliderGeometry geometry;
    geometry.type_ = shape.type;
    geometry.centre_ = pose.position + pose.rotation * (pose.scale * shape.centre);
    geometry.rotation_ = upright ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : glm::normalize(pose.rotation);
    switch (shape.type) {
    case ShapeType::Box:
        geometry.halfExtents_ = glm::max(glm::abs(shape.size) * scale * 0.5f, glm::vec3(kMinExtent));
        break;
    case ShapeType::Sphere:
        geometry.radius_ = std::max(std::abs(shape.radius) * std::max({scale.x, scale.y, scale.z}), kMinExtent);
        break;
    case ShapeType::Capsule: {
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
        return sphere + glm::pi<float>() * radius_ * radius_ * 2.0f * halfSegment_;
    }
    return 0.0f;
}

bool ColliderGeometry::Contains(const glm::vec3& point) const {
    switch (type_) {
    case ShapeType::Box: {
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

}  // namespace engine
