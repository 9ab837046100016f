/*
 * Exposes a patrol marker's settings to scene files by field name and finds the marker's trigger
 * on request. It holds data and makes no decisions itself.
 */
#include "game/enemy/WayPoint.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"

namespace game {

void WayPoint::Reflect(engine::TypeBuilder<WayPoint>& type) {
    type.Field("waitTime", &WayPoint::waitTime)
        .Field("navAgentSpeed", &WayPoint::navAgentSpeed)
        .Field("animationSpeedToReachWaypoint", &WayPoint::animationSpeedToReachWaypoint)
        .Field("animationToReachWaypoint", &WayPoint::animationToReachWaypoint)
        .Field("animationToPlay", &WayPoint::animationToPlay)
        .Field("playerDetection", &WayPoint::playerDetection)
        .Field("IsGhostMode", &WayPoint::IsGhostMode)
        .Field("shouldUpdateHint", &WayPoint::shouldUpdateHint)
        .Field("myAudioOnWayPointReach", &WayPoint::myAudioOnWayPointReach);
}

engine::BoxCollider* WayPoint::boxCollider() const {
    // Searched for on each call, so no pointer is kept that could outlive the collider. A marker
    // without a box gives null, which callers must check.
    return gameObject()->GetComponent<engine::BoxCollider>();
}

}  // namespace game
