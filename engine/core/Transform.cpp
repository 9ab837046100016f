/*
 * Stores only the local pose and derives world values on demand by recursing through the parents,
 * so a parent's move shows in its children without any update. World setters convert into the
 * parent's space and end in the local setters, which stamp a new version.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {
namespace {

// One counter serves all transforms, so a later write always has a higher stamp than any earlier
// one. The first stamp is 1, which leaves 0 for never written.
uint64_t NextVersion() {
    static uint64_t counter = 0;
    return ++counter;
}

const Transform* ParentTransform(const GameObject& owner) {
    return owner.parent() ? &owner.parent()->transform() : nullptr;
}

}  // namespace

void Transform::Touch() { version_ = NextVersion(); }

uint64_t Transform::Version() const {
    // The maximum works because stamps are shared. With the child at 5 and the parent at 9 this
    // gives 9, and the next child write gets at least 10; separate counters would hide a child's
    // step from 5 to 6.
    uint64_t v = version_;
    for (const GameObject* p = owner_.parent(); p; p = p->parent()) v = std::max(v, p->transform().version_);
    return v;
}

glm::vec3 Transform::localEulerAngles() const { return math::QuatToEuler(localRotation_); }

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    Touch();
}

void Transform::SetLocalRotation(const glm::quat& q) {
    // Repeated products drift from unit length, and the rotation code relies on unit quaternions.
    localRotation_ = glm::normalize(q);
    Touch();
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(math::EulerToQuat(degrees)); }

void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    Touch();
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    // Applies right to left: scale, rotate, translate. With scale 2, no rotation and position
    // (1,0,0), the local point (1,0,0) becomes (3,0,0).
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    if (const Transform* parent = ParentTransform(owner_)) return parent->LocalToWorldMatrix() * local;
    return local;
}

// Needs a non-zero scale on each axis up the chain, since a zero scale has no inverse.
glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

glm::vec3 Transform::position() const {
    if (const Transform* parent = ParentTransform(owner_)) return parent->TransformPoint(localPosition_);
    return localPosition_;
}

glm::quat Transform::rotation() const {
    if (const Transform* parent = ParentTransform(owner_)) return glm::normalize(parent->rotation() * localRotation_);
    return localRotation_;
}

glm::vec3 Transform::eulerAngles() const { return math::QuatToEuler(rotation()); }

// A per-axis product that ignores rotation: parent (2,1,1) and child (3,1,1) give (6,1,1). It is
// exact only while rotations do not mix unequal scales.
glm::vec3 Transform::lossyScale() const {
    if (const Transform* parent = ParentTransform(owner_)) return parent->lossyScale() * localScale_;
    return localScale_;
}

void Transform::SetPosition(const glm::vec3& p) {
    if (const Transform* parent = ParentTransform(owner_)) {
        SetLocalPosition(parent->InverseTransformPoint(p));
    } else {
        SetLocalPosition(p);
    }
}

void Transform::SetRotation(const glm::quat& q) {
    if (const Transform* parent = ParentTransform(owner_)) {
        // Solves parent * local = q for the local rotation.
        SetLocalRotation(glm::inverse(parent->rotation()) * q);
    } else {
        SetLocalRotation(q);
    }
}

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(math::EulerToQuat(degrees)); }

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::forward() const { return rotation() * math::kForward; }
glm::vec3 Transform::right() const { return rotation() * math::kRight; }
glm::vec3 Transform::up() const { return rotation() * math::kUp; }

void Transform::SetForward(const glm::vec3& direction) { SetRotation(math::LookRotation(direction)); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const { return rotation() * localDirection; }

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& worldDirection) const {
    return glm::inverse(rotation()) * worldDirection;
}

void Transform::Translate(const glm::vec3& delta, Space space) {
    if (space == Space::Self) {
        // The delta is turned but not scaled, so (0,0,1) moves one world unit whatever the scale.
        SetPosition(position() + TransformDirection(delta));
    } else {
        SetPosition(position() + delta);
    }
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat q = math::EulerToQuat(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes, on the left about the
        // world's.
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space space) {
    const glm::quat q = math::AngleAxis(degrees, axis);
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    const glm::quat q = math::AngleAxis(degrees, axis);
    // Turns the offset from the pivot: at (1,0,0), half a turn about Y around the origin ends at
    // (-1,0,0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
    const glm::vec3 direction = worldPoint - position();
    // Compares squared length, so a target nearer than 1e-6 units gives no usable direction and
    // the rotation stays.
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(math::LookRotation(direction, worldUp));
}

}  // namespace engine
