/*
 * Registers a marker's settings by name and finds the box trigger that the guard's route switches
 * on and off.
 */
#include "game/enemy/WayPointNPC.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"

namespace game {

void WayPointNPC::Reflect(engine::TypeBuilder<WayPointNPC>& type) {
    type.Field("waitTime", &WayPointNPC::waitTime)
        .Field("Navmesh_speed", &WayPointNPC::Navmesh_speed)
        .Field("Animation_OnReach_WayPoint", &WayPointNPC::Animation_OnReach_WayPoint)
        .Field("Animation_toReach_WayPoint", &WayPointNPC::Animation_toReach_WayPoint);
}

// Looked up anew on each call, so callers must test the result for null each time.
engine::BoxCollider* WayPointNPC::boxCollider() const {
    return gameObject()->GetComponent<engine::BoxCollider>();
}

}  // namespace game
