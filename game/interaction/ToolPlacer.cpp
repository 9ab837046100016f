/*
 * Handles a spot where something is placed, by one of three routes chosen on entry: at once for a
 * checkpoint, by the interaction button, or through a highlighted inventory tool. Placement then
 * runs as one list in OnToolPlaced, which subclasses can override as a whole. RevealAndEffects is
 * kept separate so that such an override can reuse it, and its reveals are delayed calls by name.
 */
#include "game/interaction/ToolPlacer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/core/Constant.h"
#include "game/core/DesignEvents.h"
#include "game/core/PreferenceManager.h"
#include "game/interaction/Inventory.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintManager.h"

namespace game {

namespace {

constexpr float kTutorialTurnSeconds = 1.0f;
constexpr int kInventoryTutorialLevel = 3;
constexpr int kInventoryTutorialShownValue = 2;

}  // namespace

void ToolPlacer::Reflect(engine::TypeBuilder<ToolPlacer>& type) {
    type.Base<Interactable>()
        .Field("DependancyTool", &ToolPlacer::DependancyTool)
        .Field("isCheckPoint", &ToolPlacer::isCheckPoint)
        .Field("isInventoryDependant", &ToolPlacer::isInventoryDependant)
        .Field("shouldShowTutorial", &ToolPlacer::shouldShowTutorial)
        .Field("mySound", &ToolPlacer::mySound);
    type.Method("OnToolPlaced", &ToolPlacer::OnToolPlaced).Method("EnableMObject", &ToolPlacer::EnableMObject);
}

void ToolPlacer::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER_CAM)) return;
    Inventory* inventory = FindInventory();
    // This check covers all three routes, so with preciseInteraction set even a checkpoint waits
    // for an entry with the player in sight.
    if (preciseInteraction && !PlayerInSight()) return;
    if (!isInventoryDependant) {
        if (isCheckPoint) {
            OnToolPlaced();
            return;
        }
        playerCam = other.gameObject();
        TakeButton();
        return;
    }
    // Without the needed tool, entry has no effect at all: no highlight and no tutorial.
    if (!inventory || !inventory->CheckItemFromInventory(DependancyTool)) return;
    inventory->HightLightTool(this);
    if (!shouldShowTutorial) return;
    if (auto* zone = gameObject()->GetComponent<engine::BoxCollider>()) zone->size.x *= 2.0f;
    Constant::LogDesignEvent(DesignEvents::LevelStep(Constant::CurrLevel, DesignEvents::kInventoryTutorialStart));
    if (HUD* hud = Hud()) hud->ShowInventoryTutorial();
}

void ToolPlacer::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER_CAM)) return;
    Inventory* inventory = FindInventory();
    ExitZone(other);
    // The highlight is dropped only while the tool is still held, mirroring the condition for
    // setting it on entry.
    if (inventory && inventory->CheckItemFromInventory(DependancyTool)) inventory->DeHighlightTool();
}

// The call is virtual, so a subclass's own placement list runs here without changing the entry and
// exit handling.
void ToolPlacer::onInteraction() { OnToolPlaced(); }

void ToolPlacer::RevealAndEffects() {
    Invoke("EnableMObject", mObjectTime);
    if (engine::AudioSource* sound = mySound.Get()) sound->Play();
    if (showLevelComplete) {
        // The delayed call is queued on the HUD, not on this object.
        if (HUD* hud = Hud()) hud->Invoke("ShowLevelWin", waitTimeForLevelComplete);
    }
    if (engine::GameObject* effect = relatedParticle.Get()) effect->SetActive(false);
    if (targetParticle) Invoke("EnableTarget", targetEnableTime);
}

void ToolPlacer::OnToolPlaced() {
    HintManager* hints = Hints();
    // Only the button route needs this cleanup. The button's parent is hidden along with it.
    if (!isInventoryDependant) {
        if (engine::GameObject* button = interactionBtn.Get()) {
            button->SetActive(false);
            if (engine::GameObject* holder = button->parent()) holder->SetActive(false);
        }
    }
    if (shouldShowTutorial) {
        // The tutorial is recorded as shown only in level 3, while the camera rig turns in
        // whichever level the flag is set.
        if (Constant::CurrLevel == kInventoryTutorialLevel) PreferenceManager::SetInventoryTutorialShown(kInventoryTutorialShownValue);
        TurnRigTowardThis(kTutorialTurnSeconds);
    }
    SendLog();
    ApplyEncounterFlags();
    RevealAndEffects();
    if (hints) {
        // The index is already in place when UpdateInstruction runs.
        hints->hintIndex = hintIndexAfterAction;
        hints->UpdateInstruction();
    }
    if (engine::Collider* zone = objCol.Get()) zone->SetEnabled(false);
    // Listeners come last, after the log, flags, hints and zone have been dealt with; the delayed
    // reveals may still be pending.
    onInteracted.Invoke();
}

void ToolPlacer::EnableMObject() {
    if (engine::GameObject* object = mObject.Get()) object->SetActive(true);
}

}  // namespace game
