/*
 * Switches an enemy to its DieMode look on trigger contact, finding the enemy's WayPointMovement
 * by searching upward from the object of the collider that entered.
 */
#include "game/environment/ChangeChildBodyColor.h"

#include "game/core/Constant.h"
#include "game/enemy/WayPointMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void ChangeChildBodyColor::Reflect(engine::TypeBuilder<ChangeChildBodyColor>& type) { (void)type; }

void ChangeChildBodyColor::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::ENEMY)) return;
    auto* movement = other.gameObject()->GetComponentInParent<WayPointMovement>();
    if (!movement) return;
    engine::GameObject* ghost = movement->GhostMode.Get();
    engine::GameObject* simple = movement->SimpleMode.Get();
    // GhostMode is tested first, so SimpleMode is looked at only when GhostMode is missing or
    // already hidden.
    if (ghost && ghost->activeSelf()) {
        ghost->SetActive(false);
    } else if (simple && simple->activeSelf()) {
        simple->SetActive(false);
    }
    // Does not depend on either look having been active.
    if (engine::GameObject* die = movement->DieMode.Get()) die->SetActive(true);
}

}  // namespace game
