/*
 * Turns off the enemy's looking for the player, once at Start and again at each waypoint arrival
 * after BindEvent has subscribed. The path runs from the patrol's OnWayPointReached through
 * DisableNeighborDetection to the AlertComponent. bound_ records the subscription so that
 * OnDisable knows to undo it.
 */
#include "game/enemy/DisableDetection.h"

#include "game/core/Constant.h"
#include "game/enemy/AlertComponent.h"
#include "game/enemy/WayPointMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void DisableDetection::Reflect(engine::TypeBuilder<DisableDetection>& type) {
    type.Field("CineCam", &DisableDetection::CineCam)
        .Method("BindEvent", &DisableDetection::BindEvent)
        .Method("DisableNeighborDetection", &DisableDetection::DisableNeighborDetection);
}

void DisableDetection::Start() { DisableNeighborDetection(); }

void DisableDetection::OnDisable() {
    if (!bound_) return;
    // The patrol may be gone by now; bound_ is cleared either way, so after enabling again a fresh
    // BindEvent is needed to listen.
    if (WayPointMovement* patrol = CineCam.Get()) patrol->OnWayPointReached.Remove(this, &DisableDetection::DisableNeighborDetection);
    bound_ = false;
}

void DisableDetection::BindEvent() {
    engine::GameObject* enemy = scene().FindWithTag(Constant::TAG::ENEMY);
    CineCam = enemy ? enemy->GetComponent<WayPointMovement>() : nullptr;
    WayPointMovement* patrol = CineCam.Get();
    if (!patrol) return;
    patrol->OnWayPointReached.Add(this, &DisableDetection::DisableNeighborDetection);
    bound_ = true;
}

void DisableDetection::DisableNeighborDetection() {
    engine::GameObject* holder = scene().FindWithTag("alert");
    if (AlertComponent* alert = holder ? holder->GetComponent<AlertComponent>() : nullptr) alert->StopLookingForTarget();
}

}  // namespace game
