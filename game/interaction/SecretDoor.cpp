/*
 * Recognises the twin by name alone, so the two objects need no reference to each other.
 */
#include "game/interaction/SecretDoor.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void SecretDoor::Reflect(engine::TypeBuilder<SecretDoor>& type) { (void)type; }

void SecretDoor::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* entering = other.gameObject();
    // This object shares its own name, so it is ruled out first.
    if (entering != gameObject() && entering->name() == gameObject()->name()) entering->SetActive(false);
}

}  // namespace game
