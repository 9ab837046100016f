/*
 * Ties a key check to a DoorManual that it finds by trigger overlap. The door's contact has to
 * come first: it fills doorObject and sets the lock flag, and without it the player's contact
 * shows no unlock button. OpenDoor then asks the game manager for KeyID and hands the swing to the
 * door. An empty keys list keeps the unlock button from being shown at all.
 */
#include "game/interaction/OpenDoorByKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "game/core/Constant.h"
#include "game/core/GameManagerScript.h"
#include "game/core/SoundManager.h"
#include "game/interaction/DoorManual.h"
#include "game/ui/hud/HUD.h"

namespace game {

void OpenDoorByKey::Reflect(engine::TypeBuilder<OpenDoorByKey>& type) {
    type.Field("doorObject", &OpenDoorByKey::doorObject)
        .Field("KeyID", &OpenDoorByKey::KeyID)
        .Field("gameManager", &OpenDoorByKey::gameManager)
        .Field("soundObject", &OpenDoorByKey::soundObject)
        .Field("keys", &OpenDoorByKey::keys)
        .Field("Hud", &OpenDoorByKey::Hud);
    type.Method("OpenDoor", &OpenDoorByKey::OpenDoor).Method("PlaySoundDoorOpen", &OpenDoorByKey::PlaySoundDoorOpen);
}

void OpenDoorByKey::Awake() {
    if (engine::GameObject* manager = scene().FindWithTag(Constant::TAG::MANAGER))
        gameManager = manager->GetComponent<GameManagerScript>();
    soundObject = scene().FindObjectOfType<SoundManager>();
    Hud = scene().FindWithTag(Constant::TAG::HUD);
    if (keys.empty()) return;
    // With 3 keys the pick is 0, 1 or 2, which needs an exclusive upper bound. The other keys are
    // not switched off here, so they keep the active state they had.
    const int pick = engine::Random::Range(0, static_cast<int>(keys.size()));
    if (engine::GameObject* keyObject = keys[static_cast<std::size_t>(pick)].Get()) keyObject->SetActive(true);
}

HUD* OpenDoorByKey::HudComponent() const {
    engine::GameObject* hudObject = Hud.Get();
    return hudObject ? hudObject->GetComponent<HUD>() : nullptr;
}

void OpenDoorByKey::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(Constant::TAG::DOOR)) {
        doorObject = other.gameObject();
        if (auto* door = other.gameObject()->GetComponent<DoorManual>()) {
            if (door->isOpen) {
                // CloseDoorManually moves only the leaves, so the flag is cleared by hand.
                // CloseDoor would also play a sound and show a button.
                door->isOpen = false;
                door->CloseDoorManually();
            }
            // DoorManual checks this flag on entry and then offers no button of its own.
            door->isClosedDoor = true;
        }
        return;
    }
    if (!other.CompareTag(Constant::TAG::PLAYER_CAM)) return;
    engine::GameObject* doorObj = doorObject.Get();
    if (!doorObj || !doorObj->GetComponent<DoorManual>() || keys.empty()) return;
    if (HUD* hud = HudComponent()) hud->EnableUnlockKeyBtn(this);
}

void OpenDoorByKey::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER_CAM) || keys.empty()) return;
    if (HUD* hud = HudComponent()) hud->DisableUnlockKeyBtn(this);
}

bool OpenDoorByKey::OpenDoor() {
    GameManagerScript* manager = gameManager.Get();
    SoundManager* sound = soundObject.Get();
    if (!manager) engine::Log::Warning(Describe() + ": no game manager (tag Manager) holds the keys; the door stays locked");
    // A missing manager is treated like a missing key: lock sound and false.
    if (!manager || !manager->hasKey(KeyID)) {
        if (sound) sound->PlaySound(SoundManager::SoundEfect::DOOR_LOCK);
        return false;
    }
    if (sound) sound->PlaySound(SoundManager::SoundEfect::UNLOCKING_WITH_KEY);
    // Delayed so that the door clip follows the unlocking sound instead of covering it.
    Invoke("PlaySoundDoorOpen", 2.0f);
    engine::GameObject* doorObj = doorObject.Get();
    // DoorManual ignores the argument. The result is true even if the door no longer exists,
    // because it reports the key check.
    if (DoorManual* door = doorObj ? doorObj->GetComponent<DoorManual>() : nullptr) door->OpenDoor(true);
    return true;
}

void OpenDoorByKey::PlaySoundDoorOpen() {
    if (SoundManager* sound = soundObject.Get()) sound->PlaySound(SoundManager::SoundEfect::DOOR_OPEN);
}

}  // namespace game
