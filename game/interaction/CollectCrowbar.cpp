/*
 * Runs the base interaction first, then enables cageCollider if one is set; the field is reflected
 * beside Interactable's own members.
 */
#include "game/interaction/CollectCrowbar.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace game {

void CollectCrowbar::Reflect(engine::TypeBuilder<CollectCrowbar>& type) {
    type.Base<Interactable>().Field("cageCollider", &CollectCrowbar::cageCollider);
}

void CollectCrowbar::onInteraction() {
    Interactable::onInteraction();
    if (engine::Collider* cage = cageCollider.Get()) cage->SetEnabled(true);
}

}  // namespace game
