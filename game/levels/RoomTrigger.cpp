/*
 * Ties a room's trigger volume to one camera view: entry and exit pass the same id to the shared
 * EnemyCam, and colliders without the enemy tag are ignored.
 */
#include "game/levels/RoomTrigger.h"

#include "game/core/Constant.h"
#include "game/enemy/EnemyCam.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

#include <string>

namespace game {

void RoomTrigger::Reflect(engine::TypeBuilder<RoomTrigger>& type) {
    type.Field("enemyCamController", &RoomTrigger::enemyCamController).Field("id", &RoomTrigger::id);
}

void RoomTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::ENEMY)) return;
    EnemyCam* views = enemyCamController.Get();
    // Without a controller nothing is logged either, so the log line means the view was really
    // requested.
    if (!views) return;
    views->enaableEnemyCam(id);
    engine::Log::Info(Describe() + ": room view " + std::to_string(id) + " on");
}

void RoomTrigger::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::ENEMY)) return;
    // Only this room's id is passed, so the call names its own view even if the enemy is already
    // in the next room.
    if (EnemyCam* views = enemyCamController.Get()) views->disableEnemyCam(id);
}

}  // namespace game
