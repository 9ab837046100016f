#pragma once

#include "engine/physics/PhysicsTypes.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

// Colliders, bodies and a character capsule mover on Bullet, addressed by ids.
//
// Colliders are boxes, spheres or capsules with a world pose, a layer (0..31), a trigger flag,
// an enabled flag and a 64-bit user value. A collider belongs to one body or is static. Bodies
// are kinematic (they go where SetBodyPose puts them), dynamic (simulated) or characters
// (moved by MoveCharacter). A body's colliders keep their offset from the body as it moves.
//
// Step() advances the simulation by one fixed step and then reports, in Events(), what began
// or ended during it (sorted by type, then by collider ids):
// - TriggerEnter / TriggerLeave: pairs of enabled colliders, at least one a trigger and at
//   least one on a body, that started or stopped overlapping. Two colliders of one body never
//   pair; static pairs never do. Each collider pair is its own contact.
// - CollisionBegin: two solid colliders started touching and one is on a dynamic body, or the
//   character capsule bumped a solid collider while moving. Once per contact: pushing on does
//   not repeat it; separating and touching again does.
// Disabling, destroying, changing the trigger flag or the body of a collider forgets its
// contacts without any event; when it overlaps something at the next step, that is an enter.
// Moving or resizing is ordinary overlap tracking.
//
// Unknown ids are reported with a warning and ignored; getters then return defaults.
// Not thread-safe: use from the main thread.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Applies pending shape changes, simulates `seconds` (normally kFixedStepSeconds) and
    // collects this step's contact events.
    void Step(float seconds = kFixedStepSeconds);
    // Events of the most recent Step().
    [[nodiscard]] const std::vector<ContactEvent>& Events() const;
    // Gravity of dynamic bodies that use gravity; (0, -kGravityAcceleration, 0) by default.
    void SetGravity(const glm::vec3& acceleration);
    [[nodiscard]] glm::vec3 Gravity() const;

    [[nodiscard]] ColliderId CreateCollider(const ColliderDesc& desc);
    void DestroyCollider(ColliderId collider);
    [[nodiscard]] bool HasCollider(ColliderId collider) const;

    // World pose. On a body's collider it also fixes the collider's offset from the body's
    // current pose, so set the body pose first when both change.
    void SetColliderPose(ColliderId collider, const Pose& pose);
    [[nodiscard]] Pose GetColliderPose(ColliderId collider) const;
    // Shape and size (and the scale of SetColliderPose) take effect from the next step.
    void SetColliderShape(ColliderId collider, const ColliderShape& shape);
    [[nodiscard]] ColliderShape GetColliderShape(ColliderId collider) const;
    void SetColliderTrigger(ColliderId collider, bool isTrigger);
    [[nodiscard]] bool IsColliderTrigger(ColliderId collider) const;
    void SetColliderEnabled(ColliderId collider, bool enabled);
    [[nodiscard]] bool IsColliderEnabled(ColliderId collider) const;
    void SetColliderLayer(ColliderId collider, int layer);
    [[nodiscard]] int GetColliderLayer(ColliderId collider) const;
    void SetColliderUserValue(ColliderId collider, std::uint64_t value);
    [[nodiscard]] std::uint64_t GetColliderUserValue(ColliderId collider) const;
    // Moves the collider to another body (none = static), keeping its world pose.
    void SetColliderBody(ColliderId collider, BodyId body);
    [[nodiscard]] BodyId GetColliderBody(ColliderId collider) const;

    [[nodiscard]] BodyId CreateBody(const BodyDesc& desc);
    // Creates a character body together with its capsule collider (see CharacterCollider).
    [[nodiscard]] BodyId CreateCharacter(const CharacterDesc& desc);
    // The body's colliders become static; a character's capsule is destroyed with it.
    void DestroyBody(BodyId body);
    [[nodiscard]] bool HasBody(BodyId body) const;
    [[nodiscard]] BodyType GetBodyType(BodyId body) const;

    // Kinematic: where it is at the next step (its motion over the step pushes dynamic bodies).
    // Dynamic: a teleport. Character: a teleport; the next move starts there.
    void SetBodyPose(BodyId body, const glm::vec3& position, const glm::quat& rotation);
    [[nodiscard]] glm::vec3 GetBodyPosition(BodyId body) const;
    [[nodiscard]] glm::quat GetBodyRotation(BodyId body) const;

    // Switches between kinematic and dynamic; a body that becomes dynamic starts at rest.
    void SetBodyKinematic(BodyId body, bool isKinematic);
    void SetBodyMass(BodyId body, float mass);
    [[nodiscard]] float GetBodyMass(BodyId body) const;
    void SetBodyUseGravity(BodyId body, bool useGravity);
    [[nodiscard]] bool GetBodyUseGravity(BodyId body) const;
    void SetBodyFreezeRotation(BodyId body, bool freeze);
    [[nodiscard]] bool GetBodyFreezeRotation(BodyId body) const;

    // Velocities of dynamic bodies (writes to other bodies are ignored); a kinematic body reads
    // the velocity of its last step's motion.
    void SetLinearVelocity(BodyId body, const glm::vec3& velocity);
    [[nodiscard]] glm::vec3 GetLinearVelocity(BodyId body) const;
    void SetAngularVelocity(BodyId body, const glm::vec3& radiansPerSecond);
    [[nodiscard]] glm::vec3 GetAngularVelocity(BodyId body) const;

    // Forces act on dynamic bodies only. Force mode: velocity change force / mass x step length
    // at the next step. Impulse mode: velocity change impulse / mass at once.
    void AddForce(BodyId body, const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // Torque about the body's own axes.
    void AddRelativeTorque(BodyId body, const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // force x (1 - d / radius) along centre -> the nearest point of the body's colliders (d its
    // distance), applied at that point as a continuous force. Radius 0: no fall-off and no
    // limit; otherwise nothing beyond the radius. A negative force pulls toward the centre.
    void AddExplosionForce(BodyId body, float force, const glm::vec3& centre, float radius);

    // Collide-and-slide against solid colliders: slides along walls, climbs steps up to the
    // step offset, does not walk up slopes steeper than the slope limit, passes through
    // triggers and ignores colliders of its own body (and of bodies set with
    // SetCharacterIgnoresBody). Bumped solid colliders begin contacts reported at the next step.
    CharacterMoveResult MoveCharacter(BodyId character, const glm::vec3& displacement);
    // Standing on a walkable surface after the last move.
    [[nodiscard]] bool IsCharacterGrounded(BodyId character) const;
    [[nodiscard]] ColliderId CharacterCollider(BodyId character) const;
    void SetCharacterSettings(BodyId character, float stepOffset, float slopeLimitDegrees, float skinWidth);
    // Lets the character walk through the colliders of `other` (for bodies carried by it).
    void SetCharacterIgnoresBody(BodyId character, BodyId other, bool ignore);

    // Nearest solid collider on the ray within `maxDistance` whose layer is in `layerMask`.
    // The direction may have any non-zero length. Triggers are never hit, nor colliders that
    // contain the origin.
    [[nodiscard]] std::optional<RayHit> RayCast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance = kInfiniteDistance,
                                                std::uint32_t layerMask = kDefaultRayMask) const;
    // Every such hit, nearest first.
    [[nodiscard]] std::vector<RayHit> RayCastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance = kInfiniteDistance,
                                                 std::uint32_t layerMask = kDefaultRayMask) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
