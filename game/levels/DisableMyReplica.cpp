/*
 * Resolves two same-named objects to one: the object whose trigger callback runs first keeps its
 * place and switches the other off.
 */
#include "game/levels/DisableMyReplica.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void DisableMyReplica::Reflect(engine::TypeBuilder<DisableMyReplica>&) {}

void DisableMyReplica::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* replica = other.gameObject();
    // Names must match exactly, and the identity test keeps the object from removing itself
    // through its own colliders.
    if (replica == gameObject() || replica->name() != gameObject()->name()) return;
    engine::Log::Info(Describe() + ": " + replica->Path() + " switched off");
    replica->SetActive(false);
    for (engine::Collider* own : gameObject()->GetComponents<engine::Collider>()) own->SetEnabled(false);
}

}  // namespace game
