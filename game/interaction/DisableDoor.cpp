/*
 * Sets the lock flag of a DoorManual when a tagged collider enters, looking for that door in two
 * places.
 */
#include "game/interaction/DisableDoor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "game/core/Constant.h"
#include "game/interaction/DoorManual.h"

namespace game {

namespace {
constexpr const char* kKeyUnlockDoorTag = "KeyUnlockDoor";
}

void DisableDoor::Reflect(engine::TypeBuilder<DisableDoor>& type) {
    type.Field("doorObject", &DisableDoor::doorObject).Field("Hud", &DisableDoor::Hud);
}

void DisableDoor::Awake() { Hud = scene().FindWithTag(Constant::TAG::HUD); }

void DisableDoor::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(kKeyUnlockDoorTag)) return;
    // The entering object's own door wins; doorObject is the fallback, and with neither the event
    // is ignored.
    auto* door = other.gameObject()->GetComponent<DoorManual>();
    if (!door) {
        engine::GameObject* own = doorObject.Get();
        door = own ? own->GetComponent<DoorManual>() : nullptr;
    }
    // The flag alone changes: the leaves don't move, and DoorManual reads it the next time the
    // camera rig enters its zone.
    if (door) door->isClosedDoor = true;
}

}  // namespace game
