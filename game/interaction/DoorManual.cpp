/*
 * Swings a door's leaves for two kinds of visitor and keeps the HUD's buttons in line with the
 * player's side of it. The player's path goes from the trigger to a HUD button, then through
 * InterActDoor to OpenDoor or CloseDoor, which add sound and swap buttons. The enemy's path goes
 * from the trigger straight to the silent swings. Both meet in isOpen, which is written before the
 * leaves start to move and decides what the next button or tap does.
 */
#include "game/interaction/DoorManual.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"
#include "game/core/SoundManager.h"
#include "game/ui/hud/HUD.h"

namespace game {

namespace {

// Sets the collider before the tween starts, so a leaf can be passed during the whole opening
// swing and is solid from the first moment of closing. An unset pivot is skipped, which is how a
// door with one leaf works.
void SwingLeaf(const engine::Handle<engine::GameObject>& pivot, const glm::vec3& localEuler, float seconds,
               bool colliderOn) {
    engine::GameObject* leaf = pivot.Get();
    if (!leaf) return;
    if (auto* collider = leaf->GetComponent<engine::Collider>()) collider->SetEnabled(colliderOn);
    engine::Tweens::RotateToLocal(*leaf, localEuler, seconds);
}

}  // namespace

void DoorManual::Reflect(engine::TypeBuilder<DoorManual>& type) {
    type.Field("mHud", &DoorManual::mHud)
        .Field("soundObject", &DoorManual::soundObject)
        .Field("doorOpenTime", &DoorManual::doorOpenTime)
        .Field("doorCloseTime", &DoorManual::doorCloseTime)
        .Field("isOpen", &DoorManual::isOpen)
        .Field("key", &DoorManual::key)
        .Field("isClosedDoor", &DoorManual::isClosedDoor)
        .Field("doorPivot", &DoorManual::doorPivot)
        .Field("doorPivot2", &DoorManual::doorPivot2)
        .Field("doorOpeningValue", &DoorManual::doorOpeningValue)
        .Field("door2OpeningValue", &DoorManual::door2OpeningValue)
        .Field("doorClosingValue", &DoorManual::doorClosingValue)
        .Field("door2ClosingValue", &DoorManual::door2ClosingValue);
    type.Method("InterActDoor", &DoorManual::InterActDoor)
        .Method("OpenDoor", &DoorManual::OpenDoor)
        .Method("CloseDoor", &DoorManual::CloseDoor)
        .Method("OpenDoorManually", &DoorManual::OpenDoorManually)
        .Method("CloseDoorManually", &DoorManual::CloseDoorManually);
}

void DoorManual::Awake() {
    if (engine::GameObject* hudObject = scene().FindWithTag(Constant::TAG::HUD)) mHud = hudObject->GetComponent<HUD>();
    soundObject = scene().FindObjectOfType<SoundManager>();
}

// Looks the HUD up again while the handle is empty, so a HUD that wasn't there at Awake is still
// found later. The result can be null, and callers check it.
HUD* DoorManual::Hud() {
    if (!mHud) {
        if (engine::GameObject* hudObject = scene().FindWithTag(Constant::TAG::HUD)) mHud = hudObject->GetComponent<HUD>();
    }
    return mHud.Get();
}

void DoorManual::OnTriggerEnter(engine::Collider& other) {
    // Handled ahead of the lock checks below, which is why locks don't hold the enemy back. The
    // HUD isn't told, but InterActDoor goes by isOpen and not by the button on show, so a tap
    // after the enemy has opened the door closes it.
    if (other.CompareTag(Constant::TAG::ENEMY)) {
        isOpen = true;
        OpenDoorManually();
    }
    if (!other.CompareTag(Constant::TAG::PLAYER_CAM)) return;
    // The flags are read on entry only; locking the door while the rig is inside doesn't withdraw
    // a button already shown.
    if (isClosedDoor || key) return;
    HUD* hud = Hud();
    if (!hud) return;
    if (isOpen) {
        hud->showDoorCloseButton(this);
    } else {
        hud->showDoorOpenButton(this);
    }
}

void DoorManual::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag(Constant::TAG::PLAYER_CAM)) {
        if (HUD* hud = Hud()) hud->hideDoorButton(this);
    }
    if (other.CompareTag(Constant::TAG::ENEMY)) {
        isOpen = false;
        CloseDoorManually();
    }
}

void DoorManual::InterActDoor() {
    if (isOpen) {
        CloseDoor();
    } else {
        OpenDoor(false);
    }
}

void DoorManual::OpenDoor(bool /*openedWithKey*/) {
    if (SoundManager* sound = soundObject.Get()) sound->PlaySound(SoundManager::SoundEfect::OPEN_DOOR);
    if (HUD* hud = Hud()) {
        // The old button goes before its opposite is offered, so that a player still in the zone
        // can reverse the swing at once, even while it runs.
        hud->hideDoorButton(this);
        hud->showDoorCloseButton(this);
    }
    isOpen = true;
    OpenDoorManually();
}

void DoorManual::CloseDoor() {
    if (SoundManager* sound = soundObject.Get()) sound->PlaySound(SoundManager::SoundEfect::CLOSE_DOOR);
    if (HUD* hud = Hud()) {
        hud->hideDoorButton(this);
        hud->showDoorOpenButton(this);
    }
    isOpen = false;
    CloseDoorManually();
}

void DoorManual::OpenDoorManually() {
    SwingLeaf(doorPivot, doorOpeningValue, doorOpenTime, false);
    SwingLeaf(doorPivot2, door2OpeningValue, doorOpenTime, false);
}

void DoorManual::CloseDoorManually() {
    SwingLeaf(doorPivot, doorClosingValue, doorCloseTime, true);
    SwingLeaf(doorPivot2, door2ClosingValue, doorCloseTime, true);
}

}  // namespace game
