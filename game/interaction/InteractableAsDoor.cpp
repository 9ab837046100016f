/*
 * Ties a trigger zone to a door: a collider tagged as a door supplies the DoorManual, later
 * entries run the base zone logic, and the collect step closes that door.
 */
#include "game/interaction/InteractableAsDoor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/core/Constant.h"
#include "game/interaction/DoorManual.h"

namespace game {

void InteractableAsDoor::Reflect(engine::TypeBuilder<InteractableAsDoor>& type) {
    type.Base<Interactable>()
        .Field("doorManual", &InteractableAsDoor::doorManual)
        .Field("soundForDoor", &InteractableAsDoor::soundForDoor);
}

void InteractableAsDoor::OnTriggerEnter(engine::Collider& other) {
    // Tested before the tag check, so the entry that first supplies the door is not itself passed
    // to EnterZone.
    if (doorManual) EnterZone(other);
    if (other.CompareTag(Constant::TAG::DOOR)) {
        if (auto* door = other.gameObject()->GetComponent<DoorManual>()) doorManual = door;
    }
}

engine::Task InteractableAsDoor::CollectObject(engine::Handle<engine::GameObject> /*collectObj*/) {
    if (engine::AudioSource* sound = soundForDoor.Get()) sound->Play();
    if (DoorManual* door = doorManual.Get()) door->CloseDoorManually();
    co_await engine::WaitSeconds(0.0f);
}

}  // namespace game
