/*
 * Derives the world pose of scene objects from their stored local pose, on demand and with one
 * cached result per value. Setters, local or world, end in Touch, which issues a version and marks
 * the subtree stale. A getter that finds its bit set asks the parent's getters, stores the result
 * and clears the bit. World setters first convert their input into the parent's space, so only
 * local values are ever stored. The const getters write mutable caches, so even reads from several
 * threads need outside locking.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {
namespace {

// One counter serves all transforms, so a later write has the larger number whichever object it
// hits. Version() depends on this when it compares a transform with its parent.
uint64_t NextVersion() {
    static uint64_t counter = 0;
    return ++counter;
}

uint64_t NextStamp() {
    static uint64_t counter = 0;
    return ++counter;
}

}  // namespace

const Transform* Transform::Parent() const { return owner_.parent() ? &owner_.parent()->transform() : nullptr; }

void Transform::Touch() {
    version_ = NextVersion();
    Invalidate();
}

void Transform::Invalidate() {
    // Stopping here relies on getters reading through the parent's getters: a bit cleared here
    // then implies one cleared in the parent. A getter that bypassed the parent would leave it
    // fully stale, and the parent's next write would never reach this cache. Ten writes with no
    // read between them walk the children once.
    if (stale_ == kStaleAll) return;
    stale_ = kStaleAll;
    stamp_ = NextStamp();
    if (owner_.transformFeeds_) owner_.scene().NoteTransformChanged(owner_);
    for (GameObject* child : owner_.children()) child->transform().Invalidate();
}

uint64_t Transform::Version() const {
    if (stale_ & kStaleVersion) {
        const Transform* parent = Parent();
        // The newest write on the chain wins: with 5 here and 9 on the parent the result is 9, and
        // the next write here makes it at least 10.
        worldVersion_ = parent ? std::max(version_, parent->Version()) : version_;
        stale_ &= ~kStaleVersion;
    }
    return worldVersion_;
}

const glm::mat4& Transform::World() const {
    if (stale_ & kStaleMatrix) {
        // Applied right to left: scale, then rotation, then translation.
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                                glm::scale(glm::mat4(1.0f), localScale_);
        const Transform* parent = Parent();
        world_ = parent ? parent->World() * local : local;
        stale_ &= ~kStaleMatrix;
    }
    return world_;
}

const glm::mat4& Transform::WorldInverse() const {
    if (stale_ & (kStaleInverse | kStaleMatrix)) {
        worldInverse_ = glm::inverse(World());
        stale_ &= ~kStaleInverse;
    }
    return worldInverse_;
}

glm::vec3 Transform::localEulerAngles() const { return math::QuatToEuler(localRotation_); }

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    Touch();
}

void Transform::SetLocalRotation(const glm::quat& q) {
    // A quaternion of another length would make mat4_cast add scaling to the matrix.
    localRotation_ = glm::normalize(q);
    Touch();
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(math::EulerToQuat(degrees)); }

void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    Touch();
}

glm::mat4 Transform::LocalToWorldMatrix() const { return World(); }

glm::mat4 Transform::WorldToLocalMatrix() const { return WorldInverse(); }

glm::vec3 Transform::position() const {
    if (stale_ & kStalePosition) {
        const Transform* parent = Parent();
        worldPosition_ = parent ? parent->TransformPoint(localPosition_) : localPosition_;
        stale_ &= ~kStalePosition;
    }
    return worldPosition_;
}

glm::quat Transform::rotation() const {
    if (stale_ & kStaleRotation) {
        const Transform* parent = Parent();
        worldRotation_ = parent ? glm::normalize(parent->rotation() * localRotation_) : localRotation_;
        stale_ &= ~kStaleRotation;
    }
    return worldRotation_;
}

glm::vec3 Transform::eulerAngles() const {
    if (stale_ & kStaleEuler) {
        worldEuler_ = math::QuatToEuler(rotation());
        stale_ &= ~kStaleEuler;
    }
    return worldEuler_;
}

glm::vec3 Transform::lossyScale() const {
    if (stale_ & kStaleScale) {
        const Transform* parent = Parent();
        // A product per axis that ignores rotation, so under a rotated child of an unevenly scaled
        // parent it differs from the scaling in World().
        worldScale_ = parent ? parent->lossyScale() * localScale_ : localScale_;
        stale_ &= ~kStaleScale;
    }
    return worldScale_;
}

void Transform::SetPosition(const glm::vec3& p) {
    if (const Transform* parent = Parent()) {
        SetLocalPosition(parent->InverseTransformPoint(p));
    } else {
        SetLocalPosition(p);
    }
}

void Transform::SetRotation(const glm::quat& q) {
    if (const Transform* parent = Parent()) {
        // Solves parent * local = q for local: with the parent at yaw 90 and a wanted yaw of 120,
        // yaw 30 is stored.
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
    return glm::vec3(World() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldInverse() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const { return rotation() * localDirection; }

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& worldDirection) const {
    return glm::inverse(rotation()) * worldDirection;
}

void Transform::Translate(const glm::vec3& delta, Space space) {
    if (space == Space::Self) {
        // The delta is turned but not scaled: under a parent of scale 2, a delta of length 1 moves
        // the object 1 world unit, which is 0.5 in local position.
        SetPosition(position() + TransformDirection(delta));
    } else {
        SetPosition(position() + delta);
    }
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat q = math::EulerToQuat(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the World branch multiplies
        // on the left to turn about world axes.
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
    // Orbits the offset from the point, then turns the object by the same angle: 180 degrees about
    // Y around the origin takes (2, 0, 0) to (-2, 0, 0) and leaves it facing the opposite way.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
    const glm::vec3 direction = worldPoint - position();
    // The limit is a squared length, so a target closer than about 1e-6 units gives no usable
    // direction and the rotation stays as it was.
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(math::LookRotation(direction, worldUp));
}

}  // namespace engine
