/*
 * Resets the player's noticing range and stops work pending on this component, for other
 * components to call.
 */
#include "game/enemy/SeeAndDistractEnemy.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void SeeAndDistractEnemy::Reflect(engine::TypeBuilder<SeeAndDistractEnemy>& type) {
    type.Field("enemyInRange", &SeeAndDistractEnemy::enemyInRange)
        .Method("ResetValues", &SeeAndDistractEnemy::ResetValues)
        .Method("StopDistractCode", &SeeAndDistractEnemy::StopDistractCode);
}

void SeeAndDistractEnemy::ResetValues() {
    // The player also carries its character capsule: the noticing range is the trigger one.
    for (auto* collider : gameObject()->GetComponents<engine::Collider>()) {
        if (!collider->isTrigger) continue;
        collider->SetEnabled(true);
        // Only the first trigger collider found is enabled; any further one keeps its state.
        break;
    }
    enemyInRange = false;
}

void SeeAndDistractEnemy::StopDistractCode() {
    // Chase calls this on each pass that sees the player, so it must be harmless to repeat. It
    // leaves `enemyInRange` as it is.
    CancelInvoke();
    StopAllCoroutines();
}

}  // namespace game
