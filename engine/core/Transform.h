#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace engine {

class GameObject;

enum class Space { Self, World };

// Pose of a scene object: local position, rotation and scale relative to its parent; world
// values are derived through the parents. Euler angles are degrees (see MathUtil.h).
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    [[nodiscard]] GameObject& gameObject() const { return owner_; }

    [[nodiscard]] glm::vec3 localPosition() const { return localPosition_; }
    [[nodiscard]] glm::quat localRotation() const { return localRotation_; }
    [[nodiscard]] glm::vec3 localScale() const { return localScale_; }
    [[nodiscard]] glm::vec3 localEulerAngles() const;
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& q);
    void SetLocalEulerAngles(const glm::vec3& degrees);
    void SetLocalScale(const glm::vec3& s);

    [[nodiscard]] glm::vec3 position() const;
    [[nodiscard]] glm::quat rotation() const;
    [[nodiscard]] glm::vec3 eulerAngles() const;
    [[nodiscard]] glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& q);
    void SetEulerAngles(const glm::vec3& degrees);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    [[nodiscard]] glm::vec3 forward() const;
    [[nodiscard]] glm::vec3 right() const;
    [[nodiscard]] glm::vec3 up() const;
    // Points the forward axis along `direction` (world), keeping world up.
    void SetForward(const glm::vec3& direction);

    [[nodiscard]] glm::mat4 LocalToWorldMatrix() const;
    [[nodiscard]] glm::mat4 WorldToLocalMatrix() const;
    [[nodiscard]] glm::vec3 TransformPoint(const glm::vec3& local) const;
    [[nodiscard]] glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    // Direction only: no translation, no scale.
    [[nodiscard]] glm::vec3 TransformDirection(const glm::vec3& localDirection) const;
    [[nodiscard]] glm::vec3 InverseTransformDirection(const glm::vec3& worldDirection) const;

    void Translate(const glm::vec3& delta, Space space = Space::Self);
    // Euler degrees about own axes (Self) or world axes (World).
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void Rotate(const glm::vec3& axis, float degrees, Space space = Space::Self);
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    // Turns the forward axis toward a world point.
    void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // Bumped on every write to this transform or an ancestor's: modules that mirror a pose (the
    // character capsule, agents, colliders) compare it to notice script writes.
    [[nodiscard]] uint64_t Version() const;
    // Changes whenever the world values read from this transform since the last change may
    // have changed (a write here or above, a new parent): caches of derived values compare it.
    [[nodiscard]] uint64_t WorldStamp() const { return stamp_; }

private:
    friend class GameObject;
    friend class Scene;
    // A write to this transform: a new version, and the derived world values of the subtree go.
    void Touch();
    // The parent chain changed: the derived world values of the subtree go.
    void Invalidate();

    // World values are derived on demand and kept until this transform or an ancestor changes.
    // A set bit marks a value to derive again; a fully stale transform has a fully stale
    // subtree, so invalidation stops there.
    enum Stale : uint8_t {
        kStaleMatrix = 1,
        kStaleInverse = 2,
        kStalePosition = 4,
        kStaleRotation = 8,
        kStaleScale = 16,
        kStaleVersion = 32,
        kStaleEuler = 64,
        kStaleAll = 127,
    };
    [[nodiscard]] const Transform* Parent() const;
    [[nodiscard]] const glm::mat4& World() const;
    [[nodiscard]] const glm::mat4& WorldInverse() const;

    GameObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    uint64_t version_ = 0;
    mutable uint8_t stale_ = kStaleAll;
    uint64_t stamp_ = 0;
    mutable glm::vec3 worldPosition_{0.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 worldEuler_{0.0f};
    mutable glm::vec3 worldScale_{1.0f};
    mutable uint64_t worldVersion_ = 0;
    mutable glm::mat4 world_{1.0f};
    mutable glm::mat4 worldInverse_{1.0f};
};

}  // namespace engine
