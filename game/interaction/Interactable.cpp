/*
 * Lets the player use an object through a button that several objects can share. Entering the zone
 * binds the button to this object, a tap runs onInteraction, and leaving the zone unbinds it.
 * onInteraction then applies whatever the scene has configured: logging, enemy settings, effects,
 * hints, level end and the flight of a collected object. Some of that finishes later, through
 * calls by name and a coroutine. References are looked up in Awake, and some are searched for
 * again on use if still empty.
 */
#include "game/interaction/Interactable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiReflection.h"
#include "game/core/Constant.h"
#include "game/core/DesignEvents.h"
#include "game/core/SoundManager.h"
#include "game/enemy/WayPointMovement.h"
#include "game/interaction/Inventory.h"
#include "game/interaction/ViewTurn.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintManager.h"

#include <glm/geometric.hpp>

namespace game {

namespace {

constexpr float kSightRayLength = 50.0f;
constexpr float kTutorialTurnSeconds = 1.0f;
constexpr float kLiftHeight = 0.5f;
constexpr float kLiftSeconds = 0.5f;
constexpr float kFlightSeconds = 0.5f;
// Longer than the flight itself, so the object rests at its target for about 0.5 s before it is
// hidden.
constexpr float kFlightWait = 1.0f;
// The HUD's shared interaction button, used when the scene sets no interactionBtn.
constexpr const char* kInteractionButtonName = "interactionBtn";

}  // namespace

void Interactable::Reflect(engine::TypeBuilder<Interactable>& type) {
    type.Field("hintIndexAfterAction", &Interactable::hintIndexAfterAction)
        .Field("enemyEncounterResetValue", &Interactable::enemyEncounterResetValue)
        .Field("waitTimeForLevelComplete", &Interactable::waitTimeForLevelComplete)
        .Field("targetEnableTime", &Interactable::targetEnableTime)
        .Field("mObjectTime", &Interactable::mObjectTime)
        .Field("isTutorial", &Interactable::isTutorial)
        .Field("preciseInteraction", &Interactable::preciseInteraction)
        .Field("shouldUpdateHint", &Interactable::shouldUpdateHint)
        .Field("showLevelComplete", &Interactable::showLevelComplete)
        .Field("shouldSendLog", &Interactable::shouldSendLog)
        .Field("shouldResetEnemyEncounterTimer", &Interactable::shouldResetEnemyEncounterTimer)
        .Field("shouldStopEnemyEncounterCode", &Interactable::shouldStopEnemyEncounterCode)
        .Field("logEvent", &Interactable::logEvent)
        .Field("interactionBtn", &Interactable::interactionBtn)
        .Field("playerCam", &Interactable::playerCam)
        .Field("mObject", &Interactable::mObject)
        .Field("player", &Interactable::player)
        .Field("relatedParticle", &Interactable::relatedParticle)
        .Field("targetParticle", &Interactable::targetParticle)
        .Field("objCol", &Interactable::objCol)
        .Field("mHud", &Interactable::mHud)
        .Field("myInventory", &Interactable::myInventory)
        .Field("playerController", &Interactable::playerController)
        .Field("hintManager", &Interactable::hintManager)
        .Field("soundObject", &Interactable::soundObject)
        .Field("onInteracted", &Interactable::onInteracted);
    // EnableTarget must be registered because onInteraction starts it by name through Invoke.
    type.Method("onInteraction", &Interactable::onInteraction).Method("EnableTarget", &Interactable::EnableTarget);
}

void Interactable::Awake() {
    // A button set in the scene wins. Other objects may carry the same name, so the first one that
    // really has a Button component is taken.
    if (!interactionBtn) {
        for (engine::GameObject* candidate : scene().FindAllByName(kInteractionButtonName)) {
            if (candidate->GetComponent<engine::Button>()) {
                interactionBtn = candidate;
                break;
            }
        }
    }
    // Despite its name, player holds the camera rig; the object tagged as the player itself is
    // used in PlayerInSight.
    player = scene().FindWithTag(Constant::TAG::PLAYER_CAM);
    if (engine::GameObject* hud = scene().FindWithTag(Constant::TAG::HUD)) mHud = hud->GetComponent<HUD>();
    myInventory = scene().FindObjectOfType<Inventory>();
    playerController = scene().FindObjectOfType<PlayerController>();
    if (engine::GameObject* hint = scene().FindWithTag(Constant::TAG::HINT)) hintManager = hint->GetComponent<HintManager>();
    soundObject = scene().FindObjectOfType<SoundManager>();
}

// Repeats the Awake lookup while the handle is empty, so a hint object that appears later is still
// found; null when there is none.
HintManager* Interactable::Hints() {
    if (!hintManager) {
        if (engine::GameObject* hint = scene().FindWithTag(Constant::TAG::HINT)) hintManager = hint->GetComponent<HintManager>();
    }
    return hintManager.Get();
}

HUD* Interactable::Hud() {
    if (!mHud) {
        if (engine::GameObject* hud = scene().FindWithTag(Constant::TAG::HUD)) mHud = hud->GetComponent<HUD>();
    }
    return mHud.Get();
}

Inventory* Interactable::FindInventory() {
    if (!myInventory) myInventory = scene().FindObjectOfType<Inventory>();
    return myInventory.Get();
}

// Casts a ray from this object toward the player and succeeds only if the first thing hit carries
// the player's tag, so a wall between them blocks it. The aim point is the controller's raycast
// point, else the controller's object, else the object tagged as player. The outcome is kept in
// hit.
bool Interactable::PlayerInSight() {
    if (!playerController) playerController = scene().FindObjectOfType<PlayerController>();
    const PlayerController* controller = playerController.Get();
    const engine::GameObject* aimObject = controller ? controller->pointForMyRaycast.Get() : nullptr;
    if (!aimObject && controller) aimObject = controller->gameObject();
    if (!aimObject) aimObject = scene().FindWithTag(Constant::TAG::PLAYER);
    // Cleared before any early return, so hit doesn't keep the result of an earlier cast.
    hit = RayHit{};
    if (!aimObject) return false;
    const glm::vec3 origin = transform().position();
    const auto rayHit = engine::Physics::Raycast(*this, origin, aimObject->transform().position() - origin, kSightRayLength);
    if (!rayHit) return false;
    hit = RayHit{rayHit->collider->gameObject(), rayHit->point, rayHit->distance};
    return rayHit->collider->CompareTag(Constant::TAG::PLAYER);
}

// Takes the shared button over: listeners left by an earlier zone are dropped first, otherwise one
// tap would also use that other object.
void Interactable::TakeButton() {
    engine::GameObject* button = interactionBtn.Get();
    if (!button) return;
    // A plain tool spot hides the button's holder when used; the next zone shows it again.
    if (engine::GameObject* holder = button->parent(); holder && !holder->activeSelf()) holder->SetActive(true);
    button->SetActive(true);
    if (auto* clickable = button->GetComponent<engine::Button>()) {
        clickable->onClick.RemoveAllListeners();
        clickable->onClick.AddListener(this, &Interactable::onInteraction);
    }
}

// Removes this object's listener and no other, so a binding made by another zone survives.
void Interactable::ReleaseButton() {
    engine::GameObject* button = interactionBtn.Get();
    if (!button) return;
    button->SetActive(false);
    if (auto* clickable = button->GetComponent<engine::Button>()) clickable->onClick.RemoveListener(this, &Interactable::onInteraction);
}

void Interactable::TurnRigTowardThis(float seconds) {
    if (engine::GameObject* rig = player.Get()) TurnToward(*rig, rig->transform().position(), transform().position(), seconds);
}

void Interactable::EnterZone(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER_CAM)) return;
    // Sight is tested at the moment of entry only. If it is blocked then, the rig has to leave and
    // enter again to get the button.
    if (preciseInteraction && !PlayerInSight()) return;
    playerCam = other.gameObject();
    TakeButton();
    if (isTutorial) TurnRigTowardThis(kTutorialTurnSeconds);
}

void Interactable::ExitZone(engine::Collider& other) {
    // Sight isn't asked for here, so the button is also released when entry was refused.
    if (!other.CompareTag(Constant::TAG::PLAYER_CAM) || !interactionBtn) return;
    ReleaseButton();
}

void Interactable::OnTriggerEnter(engine::Collider& other) { EnterZone(other); }

void Interactable::OnTriggerExit(engine::Collider& other) { ExitZone(other); }

void Interactable::SendLog() const {
    if (!shouldSendLog || logEvent.empty()) return;
    // The colon joins the event to the level's step name: a logEvent of "key" is passed on as
    // ":key".
    Constant::LogDesignEvent(DesignEvents::LevelStep(Constant::CurrLevel, ":" + logEvent));
}

void Interactable::ApplyEncounterFlags() const {
    // Leaves early so that objects without encounter settings neither search for the enemy nor log
    // the warning below.
    if (!shouldResetEnemyEncounterTimer && !shouldStopEnemyEncounterCode) return;
    engine::GameObject* enemy = scene().FindWithTag(Constant::TAG::ENEMY);
    WayPointMovement* patrol = enemy ? enemy->GetComponent<WayPointMovement>() : nullptr;
    if (!patrol) {
        engine::Log::Warning(Describe() + ": no enemy patrol (tag Enemy) for the encounter settings");
        return;
    }
    if (shouldResetEnemyEncounterTimer) patrol->SetEnemyEncounterTime(enemyEncounterResetValue);
    if (shouldStopEnemyEncounterCode) patrol->StopEncounterCode();
}

// Runs the configured effects in a fixed order, each skipped when its flag or handle isn't set.
// The button's listener stays bound here; ExitZone or the next TakeButton removes it.
void Interactable::onInteraction() {
    HintManager* hints = Hints();
    if (engine::GameObject* button = interactionBtn.Get()) button->SetActive(false);
    if (engine::Collider* zone = objCol.Get()) zone->SetEnabled(false);
    SendLog();
    ApplyEncounterFlags();
    if (engine::GameObject* effect = relatedParticle.Get()) effect->SetActive(false);
    if (targetParticle) Invoke("EnableTarget", targetEnableTime);
    // Comes before hintIndex is overwritten below, so UpdateInstruction still works with the old
    // index.
    if (shouldUpdateHint && hints) hints->UpdateInstruction();
    if (showLevelComplete) {
        // Scheduled on the HUD and not on this component, so the delayed call belongs to the HUD.
        if (HUD* hud = Hud()) hud->Invoke("ShowLevelWin", waitTimeForLevelComplete);
    }
    if (mObject) {
        StartCoroutine(CollectObject(mObject));
        if (SoundManager* sound = soundObject.Get()) sound->PlaySound(SoundManager::SoundEfect::CARD_COLLECTION);
    }
    // Written whether or not shouldUpdateHint is set, so hintIndexAfterAction needs a sensible
    // value on every object that can be used.
    if (hints) hints->hintIndex = hintIndexAfterAction;
    // Last, so listeners find the settings above applied, though the delayed target effect and the
    // object's flight may still be under way.
    onInteracted.Invoke();
}

// Lifts the object, flies it halfway to the camera rig and hides it, about 1.5 s in all. The
// handle is taken by value because the coroutine outlives the call, and it is resolved again after
// each wait in case the object has gone meanwhile.
engine::Task Interactable::CollectObject(engine::Handle<engine::GameObject> collectObj) {
    engine::GameObject* object = collectObj.Get();
    engine::GameObject* rig = player.Get();
    if (!object) co_return;
    const glm::vec3 from = object->transform().position();
    glm::vec3 target = from;
    if (rig) {
        const glm::vec3 toRig = rig->transform().position() - from;
        const float distance = glm::length(toRig);
        // Halfway along the line to the rig: with the rig 4 units off, the target lies 2 units
        // from the start. The check avoids dividing by a zero length; the object then returns to
        // its starting point, as it does without a rig.
        if (distance > 1e-5f) target = from + toRig / distance * (distance * 0.5f);
    }
    // The target was worked out from the height before this lift, so the flight starts 0.5 above
    // the line it was measured on.
    engine::Tweens::MoveToY(*object, from.y + kLiftHeight, kLiftSeconds);
    co_await engine::WaitSeconds(kLiftSeconds);
    if (engine::GameObject* lifted = collectObj.Get()) engine::Tweens::MoveTo(*lifted, target, kFlightSeconds);
    co_await engine::WaitSeconds(kFlightWait);
    if (engine::GameObject* flown = collectObj.Get()) flown->SetActive(false);
}

// Resolves the handle when the delay is over, so an effect removed in the meantime is skipped.
void Interactable::EnableTarget() {
    if (engine::GameObject* effect = targetParticle.Get()) effect->SetActive(true);
}

}  // namespace game
