/*
 * Turns the enemy's looking for the player back on at waypoint arrivals. No arrival is heard until
 * BindEvent is called, since there is no Start step here. BindEvent subscribes to the patrol, each
 * arrival then calls EnableNeighborDetection, and OnDisable ends the subscription.
 */
#include "game/enemy/EnableDetection.h"

#include "game/core/Constant.h"
#include "game/enemy/AlertComponent.h"
#include "game/enemy/WayPointMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void EnableDetection::Reflect(engine::TypeBuilder<EnableDetection>& type) {
    type.Field("CineCam", &EnableDetection::CineCam)
        .Method("BindEvent", &EnableDetection::BindEvent)
        .Method("EnableNeighborDetection", &EnableDetection::EnableNeighborDetection);
}

void EnableDetection::OnDisable() {
    if (!bound_) return;
    if (WayPointMovement* patrol = CineCam.Get()) patrol->OnWayPointReached.Remove(this, &EnableDetection::EnableNeighborDetection);
    bound_ = false;
}

void EnableDetection::BindEvent() {
    engine::GameObject* enemy = scene().FindWithTag(Constant::TAG::ENEMY);
    CineCam = enemy ? enemy->GetComponent<WayPointMovement>() : nullptr;
    WayPointMovement* patrol = CineCam.Get();
    if (!patrol) return;
    patrol->OnWayPointReached.Add(this, &EnableDetection::EnableNeighborDetection);
    // Set only after Add, so a missing enemy or patrol on a first call leaves it false and
    // OnDisable returns early.
    bound_ = true;
}

void EnableDetection::EnableNeighborDetection() {
    engine::GameObject* holder = scene().FindWithTag("alert");
    if (AlertComponent* alert = holder ? holder->GetComponent<AlertComponent>() : nullptr) alert->StartLookingForTarget();
}

}  // namespace game
