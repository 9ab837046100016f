/*
 * Hands the opening over to the door's own DoorManual and then works as a one-shot.
 */
#include "game/interaction/OpenDoorManually.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "game/core/Constant.h"
#include "game/interaction/DoorManual.h"

namespace game {

void OpenDoorManually::Reflect(engine::TypeBuilder<OpenDoorManually>& type) { (void)type; }

void OpenDoorManually::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::DOOR)) return;
    auto* door = other.gameObject()->GetComponent<DoorManual>();
    if (!door) return;
    door->OpenDoorManually();
    // Reached only once a door has been told to open, so other colliders leave this trigger armed.
    if (auto* own = gameObject()->GetComponent<engine::Collider>()) own->SetEnabled(false);
}

}  // namespace game
