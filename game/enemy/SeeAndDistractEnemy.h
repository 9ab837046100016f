#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// On the player, with a trigger collider whose size is the range in which the player notices the
// enemy. Not there yet: noticing the enemy (the watch sequence and its sight ray), freezing it for
// 4 s and sending it to the player; only the resets other components call exist.
class SeeAndDistractEnemy final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SeeAndDistractEnemy>& type);

    bool enemyInRange = false;  // the enemy is inside this trigger

    // Re-enables the own trigger collider and clears enemyInRange (an encounter walk arrived).
    void ResetValues();
    // Cancels this component's pending delayed calls and timed sequences.
    void StopDistractCode();
};

}  // namespace game
