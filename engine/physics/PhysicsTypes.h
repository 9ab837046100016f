#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <compare>
#include <cstdint>
#include <limits>

namespace engine {

// Length of one physics step in game seconds; the caller runs as many steps as game time needs.
constexpr float kFixedStepSeconds = 0.02f;
// Downward acceleration of dynamic bodies that use gravity, in units per second squared.
constexpr float kGravityAcceleration = 9.81f;

constexpr int kLayerCount = 32;
constexpr int kDefaultLayer = 0;
constexpr int kIgnoreRaycastLayer = 2;
constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
// Every layer except "Ignore Raycast".
constexpr std::uint32_t kDefaultRayMask = kAllLayers & ~(1u << kIgnoreRaycastLayer);
// Ray length meaning "no limit".
constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

// Identifies a collider of one PhysicsWorld. Ids are never reused; value 0 is "none".
struct ColliderId {
    std::uint32_t value = 0;
    [[nodiscard]] constexpr bool IsValid() const { return value != 0; }
    friend constexpr auto operator<=>(ColliderId, ColliderId) = default;
};

// Identifies a body (kinematic, dynamic or character) of one PhysicsWorld; value 0 means
// "no body": a collider without a body is static.
struct BodyId {
    std::uint32_t value = 0;
    [[nodiscard]] constexpr bool IsValid() const { return value != 0; }
    friend constexpr auto operator<=>(BodyId, BodyId) = default;
};

enum class ShapeType { Box, Sphere, Capsule };

// A collider's shape in the collider's own space, before its pose's scale is applied.
// Box: centre and full size. Sphere: centre and radius. Capsule: centre, radius and total
// height (caps included) along the local y axis; a height below twice the radius is a sphere.
struct ColliderShape {
    ShapeType type = ShapeType::Box;
    glm::vec3 centre{0.0f};
    glm::vec3 size{1.0f};
    float radius = 0.5f;
    float height = 2.0f;

    [[nodiscard]] static ColliderShape Box(const glm::vec3& centre, const glm::vec3& size);
    [[nodiscard]] static ColliderShape Sphere(const glm::vec3& centre, float radius);
    [[nodiscard]] static ColliderShape Capsule(const glm::vec3& centre, float radius, float height);
};

// World pose of a collider. The scale is the object's lossy world scale: a box is scaled per
// axis, a sphere by the largest axis, a capsule's radius by the larger of x and z and its
// height by y. Negative scales count by magnitude.
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

struct ColliderDesc {
    ColliderShape shape;
    Pose pose;
    BodyId body;  // none = static collider
    int layer = kDefaultLayer;
    bool isTrigger = false;
    bool enabled = true;
    std::uint64_t userValue = 0;
};

enum class BodyType { Kinematic, Dynamic, Character };

struct BodyDesc {
    bool isKinematic = false;
    float mass = 1.0f;
    bool useGravity = true;
    bool freezeRotation = false;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// A character capsule mover. The capsule always stands upright; `centre` is its centre
// relative to the body position (rotated with the body). The mover keeps `skinWidth` of
// clearance from solid colliders, climbs steps up to `stepOffset` and walks on slopes up to
// `slopeLimitDegrees`.
struct CharacterDesc {
    float radius = 0.5f;
    float height = 2.0f;
    glm::vec3 centre{0.0f};
    float stepOffset = 0.3f;
    float slopeLimitDegrees = 45.0f;
    float skinWidth = 0.08f;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    int layer = kDefaultLayer;
    std::uint64_t userValue = 0;
};

// What one MoveCharacter call did.
struct CharacterMoveResult {
    glm::vec3 position{0.0f};  // the body position after the move
    bool grounded = false;     // standing on a walkable surface after the move
    bool hitSides = false;
    bool hitAbove = false;
    bool hitBelow = false;
};

enum class ForceMode {
    Force,    // continuous: velocity change force / mass x step length, at the next step
    Impulse,  // instant: velocity change impulse / mass
};

enum class ContactEventType { TriggerEnter, TriggerLeave, CollisionBegin };

// One contact change found by a step. `first` is always the lower collider id.
struct ContactEvent {
    ContactEventType type = ContactEventType::TriggerEnter;
    ColliderId first;
    ColliderId second;
    friend constexpr auto operator<=>(const ContactEvent&, const ContactEvent&) = default;
};

struct RayHit {
    ColliderId collider;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace engine
