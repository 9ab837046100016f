/*
 * Links a trigger zone to the hide button and the game manager, and lets UI buttons pause the game
 * behind a panel. Entering decides on the button first and then sends the hiding position, while
 * leaving only hides the button. The level and the saved tutorial flag are read at each entry, so
 * a change counts from the next one.
 */
#include "game/player/PlayerCheck.h"

#include "game/core/Constant.h"
#include "game/core/GameManagerScript.h"
#include "game/core/PreferenceManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {
constexpr int kHideTutorialLevel = 6;
}

void PlayerCheck::Reflect(engine::TypeBuilder<PlayerCheck>& type) {
    type.Field("hideBtn", &PlayerCheck::hideBtn)
        .Field("hidePos", &PlayerCheck::hidePos)
        .Field("TutorialPanel", &PlayerCheck::TutorialPanel)
        .Method("ShowTutorialPanel", &PlayerCheck::ShowTutorialPanel)
        .Method("HideTutorialPanel", &PlayerCheck::HideTutorialPanel)
        .Method("HideTutorialExit", &PlayerCheck::HideTutorialExit);
}

void PlayerCheck::Awake() {
    // Up to level 6 the button keeps the state the scene gave it.
    if (Constant::CurrLevel <= kHideTutorialLevel) return;
    if (engine::GameObject* button = hideBtn.Get()) button->SetActive(false);
}

void PlayerCheck::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER)) return;
    // Level 6 with a saved 0 is pending and keeps the button back; level 6 with 1, or level 7,
    // shows it.
    const bool tutorialPending = Constant::CurrLevel == kHideTutorialLevel && PreferenceManager::getHideTutorialPlayed() == 0;
    if (!tutorialPending) {
        if (engine::GameObject* button = hideBtn.Get()) button->SetActive(true);
    }
    const engine::GameObject* spot = hidePos.Get();
    if (!spot) return;
    engine::GameObject* managerObject = scene().FindWithTag(Constant::TAG::MANAGER);
    GameManagerScript* manager = managerObject ? managerObject->GetComponent<GameManagerScript>() : nullptr;
    if (!manager) return;
    const glm::vec3 p = spot->transform().position();
    // Despite the name, this hands the spot's coordinates to the manager and reads nothing back.
    manager->GetPosition(p.x, p.y, p.z);
}

void PlayerCheck::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER)) return;
    if (engine::GameObject* button = hideBtn.Get()) button->SetActive(false);
}

void PlayerCheck::ShowTutorialPanel() {
    // The time scale belongs to the engine, not to this zone, so the game stays paused until
    // HideTutorialPanel sets it to 1.
    engine().time().SetTimeScale(0.0f);
    if (engine::GameObject* panel = TutorialPanel.Get()) panel->SetActive(true);
}

void PlayerCheck::HideTutorialPanel() {
    engine().time().SetTimeScale(1.0f);
    if (engine::GameObject* panel = TutorialPanel.Get()) panel->SetActive(false);
}

void PlayerCheck::HideTutorialExit() { HideTutorialPanel(); }

}  // namespace game
