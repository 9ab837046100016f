/*
 * Lets the player pick up a key through a button that shows only while the player's camera rig is
 * inside the trigger. The trigger callbacks toggle the button, and onCollection, reachable by its
 * registered name, hands ObjectID to the game manager and then removes the button and the object.
 */
#include "game/interaction/Collectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "game/core/Constant.h"
#include "game/core/GameManagerScript.h"
#include "game/core/SoundManager.h"

namespace game {

void Collectable::Reflect(engine::TypeBuilder<Collectable>& type) {
    type.Field("ObjectID", &Collectable::ObjectID)
        .Field("gameManager", &Collectable::gameManager)
        .Field("collectBtn", &Collectable::collectBtn);
    type.Method("onCollection", &Collectable::onCollection);
}

void Collectable::Awake() {
    // If no object has the manager tag, a gameManager set beforehand is kept.
    if (engine::GameObject* manager = scene().FindWithTag(Constant::TAG::MANAGER))
        gameManager = manager->GetComponent<GameManagerScript>();
}

// Repeats the tag lookup while the handle is empty, so a manager that appears after Awake is still
// found; the result can be null.
GameManagerScript* Collectable::Manager() {
    if (!gameManager) {
        if (engine::GameObject* manager = scene().FindWithTag(Constant::TAG::MANAGER))
            gameManager = manager->GetComponent<GameManagerScript>();
    }
    return gameManager.Get();
}

void Collectable::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER_CAM)) return;
    if (engine::GameObject* button = collectBtn.Get()) button->SetActive(true);
}

void Collectable::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER_CAM)) return;
    if (engine::GameObject* button = collectBtn.Get()) button->SetActive(false);
}

void Collectable::onCollection() {
    if (GameManagerScript* manager = Manager()) {
        manager->AddKeyToInventory(ObjectID);
    } else {
        engine::Log::Warning(Describe() + ": no game manager (tag Manager) to take key " + std::to_string(ObjectID));
    }
    engine::GameObject* button = collectBtn.Get();
    // Without a button the method ends here: the key has been handed over, but no sound plays and
    // the object stays active.
    if (!button) return;
    button->SetActive(false);
    if (auto* sound = scene().FindObjectOfType<SoundManager>()) sound->PlaySound(SoundManager::SoundEfect::CARD_COLLECTION);
    gameObject()->SetActive(false);
}

}  // namespace game
