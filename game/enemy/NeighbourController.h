#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// The enemy's top-level state (on the object tagged "Enemy"): calm or alerted. While `isAlert` is
// set the patrol (WayPointMovement) takes no decisions.
// Not there yet: the alert itself, the chase, the catch, the give-up and the revive position;
// for now the flag is only set by whoever writes it.
class NeighbourController final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<NeighbourController>& type);

    bool isAlert = false;  // the enemy is chasing the player

    // Raised when an alert begins; listeners run in the order added. Survives scene loads (bound
    // listeners drop out with their components); cleared by engine::GameStatics::ResetAll.
    static engine::BasicCallBack OnAlert;
};

}  // namespace game
