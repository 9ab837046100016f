/*
 * Springs a trap on the player and then turns the floating dishes into physics bodies. Enabling
 * looks up the aim point; a player's entry stops the player, turns the camera and starts two
 * countdowns together. The throw comes at 1 s and the failure at 4 s, leaving 3 s to see the
 * dishes fly.
 */
#include "game/levels/FlyingObjectsHandler.h"

#include "game/core/Constant.h"
#include "game/enemy/ReactionSupport.h"
#include "game/interaction/ViewTurn.h"
#include "game/levels/FlyingObject.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/HUD.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void FlyingObjectsHandler::Reflect(engine::TypeBuilder<FlyingObjectsHandler>& type) {
    type.Field("flyingObjects", &FlyingObjectsHandler::flyingObjects)
        .Field("pointToThrow", &FlyingObjectsHandler::pointToThrow)
        .Field("forceMagnitude", &FlyingObjectsHandler::forceMagnitude)
        .Field("radius", &FlyingObjectsHandler::radius)
        .Field("playerCollide", &FlyingObjectsHandler::playerCollide)
        .Method("ThrowObjects", &FlyingObjectsHandler::ThrowObjects);
}

// Each enabling overwrites pointToThrow, even a value set through the registered field, and leaves
// it empty if no object has that name.
void FlyingObjectsHandler::OnEnable() { pointToThrow = scene().Find(kTargetName); }

void FlyingObjectsHandler::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER) || playerCollide) return;
    engine::Log::Info(Describe() + ": the dishes fly at the player");
    if (auto* player = other.gameObject()->GetComponent<PlayerController>()) player->StopMovementAndRotation();
    if (engine::GameObject* rig = scene().FindWithTag(Constant::TAG::PLAYER_CAM)) {
        // The turn lasts 0.5 s, so the camera faces the trap half a second before the throw.
        TurnToward(*rig, rig->transform().position(), transform().position(), kTurnSeconds);
    }
    Invoke("ThrowObjects", kThrowSeconds);
    if (HUD* hud = ReactionSupport::Hud(*this)) hud->LevelFailed(kFailSeconds);
}

void FlyingObjectsHandler::ThrowObjects() {
    const engine::GameObject* point = pointToThrow.Get();
    if (point) {
        engine::Log::Info(Describe() + ": the dishes are thrown at " + point->Path());
    } else {
        engine::Log::Warning(Describe() + ": nothing to throw the dishes at; they stay where they are");
    }
    for (const auto& handle : flyingObjects) {
        engine::GameObject* dish = handle.Get();
        // Empty or lost handles are skipped, so one missing dish does not stop the rest.
        if (!dish) continue;
        dish->SetParent(nullptr, true);
        auto* body = dish->GetComponent<engine::Rigidbody>();
        // A dish that already has a rigid body keeps it; the force below needs one either way.
        if (!body) body = dish->AddComponent<engine::Rigidbody>();
        if (auto* spin = dish->GetComponent<Rotate>()) spin->speed = 0.0f;
        // While this flag is set, FlyingObject::Update writes the height every frame and would
        // fight the physics motion.
        if (auto* flying = dish->GetComponent<FlyingObject>()) flying->moveThisObject = false;
        if (auto* collider = dish->GetComponent<engine::Collider>()) collider->SetTrigger(false);
        // Without an aim point the dish is still set free, but gets no push.
        if (point) body->AddExplosionForce(forceMagnitude, point->transform().position(), radius);
        body->SetUseGravity(false);
    }
}

}  // namespace game
