#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class WayPointMovement;

// A detection switch for scene events: once bound, each waypoint arrival of the enemy starts its
// looking for the player (on the AlertComponent of the object tagged "alert").
class EnableDetection final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EnableDetection>& type);

    engine::Handle<WayPointMovement> CineCam;  // the enemy's patrol, found by tag "Enemy" when binding

    // Removes the arrival listener if BindEvent added one.
    void OnDisable() override;

    // Finds the enemy's patrol and adds EnableNeighborDetection to its OnWayPointReached.
    void BindEvent();
    // StartLookingForTarget on the "alert" object's AlertComponent.
    void EnableNeighborDetection();

private:
    bool bound_ = false;
};

}  // namespace game
