/*
 * Exposes one method, under a name other code can call it by, that enables this object's own
 * Collider; without one it does nothing.
 */
#include "game/interaction/CallbackDoor.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void CallbackDoor::Reflect(engine::TypeBuilder<CallbackDoor>& type) {
    type.Method("enableDoorCollider", &CallbackDoor::enableDoorCollider);
}

void CallbackDoor::enableDoorCollider() {
    if (auto* collider = gameObject()->GetComponent<engine::Collider>()) collider->SetEnabled(true);
}

}  // namespace game
