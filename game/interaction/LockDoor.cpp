/*
 * Activates the linked cut-scene object on request; with no object in Scene the call does nothing.
 */
#include "game/interaction/LockDoor.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void LockDoor::Reflect(engine::TypeBuilder<LockDoor>& type) {
    type.Field("Scene", &LockDoor::Scene);
    type.Method("StartCutScene", &LockDoor::StartCutScene);
}

void LockDoor::StartCutScene() {
    if (engine::GameObject* cut = Scene.Get()) cut->SetActive(true);
}

}  // namespace game
