#pragma once

#include "engine/physics/Collider.h"

#include <glm/glm.hpp>

namespace engine {

// What a CharacterController::Move ran into; a bit set.
enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };
[[nodiscard]] constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
[[nodiscard]] constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

// An upright capsule moved by code with collide-and-slide: it slides along walls, climbs steps up
// to `stepOffset`, does not walk up slopes steeper than `slopeLimit` degrees, keeps `skinWidth`
// of clearance, passes through triggers, and ignores the colliders of its own object and of its
// descendants. It is a collider too (other colliders receive it in their contact notifications)
// and a body: the other colliders of its object and of its descendants without a nearer body
// move with it. `center` is the capsule's centre in the object's space; the capsule is scaled by
// the object's lossy scale (radius by the larger of x and z, height by y) and never tilts.
//
// The capsule exists while its object is active in hierarchy and takes part while the component
// is live. Writing the object's position or rotation moves the capsule there (at the next move
// or physics step, whichever comes first); the next move starts there. Settings apply from the
// next move or physics step. The capsule is always solid: its trigger flag is not used.
class CharacterController final : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    float stepOffset = 0.3f;
    float slopeLimit = 45.0f;
    float skinWidth = 0.08f;

    static void Reflect(TypeBuilder<CharacterController>& type);

    // Moves the object by `displacement` (world units), as far as the world lets it, and writes
    // its position. Does nothing but warn once on a controller that is not live.
    CollisionFlags Move(const glm::vec3& displacement);
    // Standing on a walkable surface after the last move.
    [[nodiscard]] bool isGrounded() const { return grounded_; }
    // Motion of the last move divided by that frame's time (zero at frame time 0).
    [[nodiscard]] glm::vec3 velocity() const { return velocity_; }
    [[nodiscard]] CollisionFlags collisionFlags() const { return flags_; }

    [[nodiscard]] ColliderShape LocalShape() const override;
    // The body in the physics world; none while its object is inactive.
    [[nodiscard]] BodyId bodyId() const;

    void OnActivatedInHierarchy() override;
    void OnDeactivatedInHierarchy() override;
    void OnDestroy() override;

protected:
    [[nodiscard]] bool StaysUpright() const override;

private:
    glm::vec3 velocity_{0.0f};
    CollisionFlags flags_ = CollisionFlags::None;
    bool grounded_ = false;
    bool warned_ = false;
};

}  // namespace engine
