/*
 * Deactivates the linked barrier object when a collider with the enemy tag enters the trigger.
 * Nothing in this class turns it back on.
 */
#include "game/player/RemoveBoundary.h"

#include "game/core/Constant.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void RemoveBoundary::Reflect(engine::TypeBuilder<RemoveBoundary>& type) {
    type.Field("Boundary", &RemoveBoundary::Boundary);
}

void RemoveBoundary::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::ENEMY)) return;
    if (engine::GameObject* boundary = Boundary.Get()) boundary->SetActive(false);
}

}  // namespace game
