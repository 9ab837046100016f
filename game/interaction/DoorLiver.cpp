/*
 * Runs a pull in two stages, handle first and door second, joined by a delayed call by name. The
 * trigger events work interactionBtn in place of the base's collectBtn.
 */
#include "game/interaction/DoorLiver.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"

namespace game {

namespace {
constexpr float kSwingSeconds = 1.0f;
constexpr float kDoorDelay = 1.0f;
}  // namespace

void DoorLiver::Reflect(engine::TypeBuilder<DoorLiver>& type) {
    type.Base<Collectable>()
        .Field("secretDoor", &DoorLiver::secretDoor)
        .Field("panel", &DoorLiver::panel)
        .Field("interactionBtn", &DoorLiver::interactionBtn);
    // Invoke looks openDoor up by this name, so the string here and the one in onCollection must
    // match.
    type.Method("openDoor", &DoorLiver::openDoor);
}

void DoorLiver::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER_CAM)) return;
    if (engine::GameObject* button = interactionBtn.Get()) button->SetActive(true);
}

void DoorLiver::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER_CAM)) return;
    if (engine::GameObject* button = interactionBtn.Get()) button->SetActive(false);
}

// The base version isn't called, so a pull adds no key to the level's set.
void DoorLiver::onCollection() {
    if (engine::GameObject* button = interactionBtn.Get()) button->SetActive(false);
    if (engine::GameObject* handle = panel.Get()) engine::Tweens::RotateToLocal(*handle, {-38.0f, 0.0f, 0.0f}, kSwingSeconds);
    // The delay equals the handle's swing time, so the door starts as the handle stops and is open
    // about 2 s after the pull.
    Invoke("openDoor", kDoorDelay);
}

void DoorLiver::openDoor() {
    if (engine::GameObject* door = secretDoor.Get()) engine::Tweens::RotateToLocal(*door, {0.0f, 90.0f, 0.0f}, kSwingSeconds);
}

}  // namespace game
