/*
 * Moves a character's capsule on request and keeps what the last move found. Move brings the body
 * up to the object's pose, lets the physics world resolve the displacement, writes the resulting
 * position back to the transform, then stores velocity, ground state and contact flags for the
 * getters. The body is added and removed with the object's activation, so Move needs both an
 * active object and a live component.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void CharacterController::Reflect(TypeBuilder<CharacterController>& type) {
    // Registers the centre alone instead of calling ReflectCollider, which would also expose the
    // trigger flag.
    type.Field("center", &Collider::center);
    type.Field("radius", &CharacterController::radius);
    type.Field("height", &CharacterController::height);
    type.Field("stepOffset", &CharacterController::stepOffset);
    type.Field("slopeLimit", &CharacterController::slopeLimit);
    type.Field("skinWidth", &CharacterController::skinWidth);
}

CollisionFlags CharacterController::Move(const glm::vec3& displacement) {
    PhysicsSystem* system = System();
    const BodyId body = system ? system->BodyOf(*this) : BodyId{};
    // The early return leaves the stored velocity, ground state and flags as they were.
    if (!IsLive() || !body.IsValid()) {
        // Player scripts move every frame: one line per controller.
        if (!warned_) {
            warned_ = true;
            Log::Warning(Describe() + ": Move ignored, the controller is " +
                         (system ? "not live" : "without a PhysicsSystem"));
        }
        return CollisionFlags::None;
    }
    // Must come before the start position is read: a position written by other code since the last
    // sync would otherwise be counted as part of this move's velocity.
    system->SyncBodyPose(*this);
    PhysicsWorld& world = system->world();
    const glm::vec3 before = world.GetBodyPosition(body);
    const CharacterMoveResult result = world.MoveCharacter(body, displacement);
    transform().SetPosition(result.position);
    system->MarkBodySynced(*this);

    const float dt = time().DeltaTime();
    // Uses the distance really covered, not the one asked for: a move of 1 unit stopped after 0.25
    // in a 0.05 s frame gives a speed of 5.
    velocity_ = dt > 0.0f ? (result.position - before) / dt : glm::vec3(0.0f);
    grounded_ = result.grounded;
    flags_ = CollisionFlags::None;
    if (result.hitSides) flags_ = flags_ | CollisionFlags::Sides;
    if (result.hitAbove) flags_ = flags_ | CollisionFlags::Above;
    if (result.hitBelow) flags_ = flags_ | CollisionFlags::Below;
    return flags_;
}

ColliderShape CharacterController::LocalShape() const {
    return ColliderShape::Capsule(glm::vec3(0.0f), radius, height);
}

BodyId CharacterController::bodyId() const {
    PhysicsSystem* system = System();
    return system ? system->BodyOf(*this) : BodyId{};
}

bool CharacterController::StaysUpright() const { return true; }

void CharacterController::OnActivatedInHierarchy() {
    if (PhysicsSystem* system = System()) system->AddBody(*this);
}

void CharacterController::OnDeactivatedInHierarchy() {
    grounded_ = false;
    velocity_ = glm::vec3(0.0f);
    if (PhysicsSystem* system = System()) system->RemoveBody(*this);
}

void CharacterController::OnDestroy() {
    if (PhysicsSystem* system = System()) system->RemoveBody(*this);
}

}  // namespace engine
