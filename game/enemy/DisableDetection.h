#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class WayPointMovement;

// A detection switch for scene events: once bound, each waypoint arrival of the enemy stops its
// looking for the player (on the AlertComponent of the object tagged "alert").
class DisableDetection final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DisableDetection>& type);

    engine::Handle<WayPointMovement> CineCam;  // the enemy's patrol, found by tag "Enemy" when binding

    // Stops the enemy's looking for the player at once.
    void Start() override;
    // Removes the arrival listener if BindEvent added one.
    void OnDisable() override;

    // Finds the enemy's patrol and adds DisableNeighborDetection to its OnWayPointReached.
    void BindEvent();
    // StopLookingForTarget on the "alert" object's AlertComponent.
    void DisableNeighborDetection();

private:
    bool bound_ = false;
};

}  // namespace game
