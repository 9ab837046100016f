/*
 * Runs the enemy from alert to catch or give-up. Alert stores the target, sets `isAlert`, disables
 * the patrol and starts Chase, whose passes lead either to Catch, which normally goes on to
 * onLevelFailed, or to onPlayerEscapeTheRange, which hands control back to the patrol and the
 * sight. Both clear `isAlert`, so a new Alert is accepted afterwards. ResetChildPosition enables
 * the agent that onLevelFailed disables. Other components are reached through handles or scene
 * lookups that are tested first, so an absent one just skips its step.
 */
#include "game/enemy/NeighbourController.h"

#include "game/core/Constant.h"
#include "game/core/SoundManager.h"
#include "game/enemy/AlertComponent.h"
#include "game/enemy/EnemyAnimationController.h"
#include "game/enemy/LineOfSight.h"
#include "game/enemy/SeeAndDistractEnemy.h"
#include "game/enemy/WayPointMovement.h"
#include "game/player/Controller3DExample.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/HUD.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameStatics.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

#include <glm/glm.hpp>

#include <cmath>

namespace game {

engine::BasicCallBack NeighbourController::OnAlert;

namespace {

// Registered as soon as the holder is linked in, like the game's other statics.
[[maybe_unused]] const bool kResetRegistered = [] {
    // The bool only gives this call a static initialiser to run in. The inner lambda does the
    // clearing later, when the registered resets run.
    engine::GameStatics::RegisterReset([] { NeighbourController::OnAlert.Clear(); });
    return true;
}();

constexpr float kScreamSeconds = 1.0f;
constexpr float kPassSeconds = 0.2f;
// With a pass every 0.2 s the enemy covers about 0.5 units between two passes, a third of the
// catch range.
constexpr float kChaseSpeed = 2.5f;
constexpr float kCatchRange = 1.5f;
// Smaller than kCatchRange and tested after it, so an enemy that arrives where the player stands
// catches instead of giving up.
constexpr float kGiveUpRemaining = 1.0f;
constexpr float kAlertTurnSeconds = 0.2f;
constexpr float kCatchTurnSeconds = 0.1f;
constexpr float kMomCameraTurnSeconds = 0.3f;
constexpr float kHitOverlayDelay = 1.2f;
constexpr float kFailPopupDelay = 3.0f;
constexpr float kGiveUpStoppingDistance = 0.5f;
constexpr float kPatrolResumeDelay = 4.0f;
constexpr int kKickLevel = 3;
constexpr int kLastLevelOfFirstRevivePosition = 9;

}  // namespace

void NeighbourController::Reflect(engine::TypeBuilder<NeighbourController>& type) {
    type.Field("myLineOfSight", &NeighbourController::myLineOfSight)
        .Field("NavAgent", &NeighbourController::NavAgent)
        .Field("Target", &NeighbourController::Target)
        .Field("childRevivePosition", &NeighbourController::childRevivePosition)
        .Field("childRevivePosition2", &NeighbourController::childRevivePosition2)
        .Field("AnimationController", &NeighbourController::AnimationController)
        .Field("isAlert", &NeighbourController::isAlert)
        .Field("playerCam", &NeighbourController::playerCam)
        .Field("alert", &NeighbourController::alert)
        .Field("stunned", &NeighbourController::stunned)
        .Field("chaseDialogue", &NeighbourController::chaseDialogue)
        .Field("BGsound", &NeighbourController::BGsound)
        .Method("onPlayerEscapeTheRange", &NeighbourController::onPlayerEscapeTheRange)
        .Method("onLevelFailed", &NeighbourController::onLevelFailed)
        .Method("ResetChildPosition", &NeighbourController::ResetChildPosition);
}

void NeighbourController::Awake() {
    if (!NavAgent) NavAgent = gameObject()->GetComponent<engine::NavMeshAgent>();
}

void NeighbourController::Start() {
    // The list is also a registered field, so it may already hold entries; clearing it leaves just
    // the tagged objects found now, without duplicates.
    BGsound.clear();
    for (engine::GameObject* music : scene().FindGameObjectsWithTag("BGsound")) BGsound.emplace_back(music);
    soundMgr = scene().FindObjectOfType<SoundManager>();
    if (!AnimationController) AnimationController = gameObject()->GetComponent<EnemyAnimationController>();
}

void NeighbourController::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::DOOR)) return;
    if (!soundMgr) soundMgr = scene().FindObjectOfType<SoundManager>();
    if (SoundManager* sounds = soundMgr.Get()) sounds->PlaySound(SoundManager::SoundEfect::DOOR_OPEN);
}

void NeighbourController::Alert(engine::GameObject* pTarget) {
    if (isAlert) return;
    Target = pTarget;
    // Set before OnAlert is raised, so a listener that calls Alert again returns at the guard and
    // no second Chase starts.
    isAlert = true;
    WayPointMovement* patrol = gameObject()->GetComponent<WayPointMovement>();
    // The patrol has no per-frame work; its pending steps still fire and stop on isAlert.
    if (patrol) patrol->SetEnabled(false);
    engine::NavMeshAgent* agent = Agent();
    // This first destination matters when the player is out of sight once the scream ends: the
    // enemy then runs to where the player stood at the alert.
    if (agent && pTarget) agent->SetDestination(pTarget->transform().position());
    if (!OnAlert.Empty()) OnAlert.Invoke();
    if (pTarget) TurnTowards(*pTarget, kAlertTurnSeconds);
    SetAnimationState(Enemy_States::Scream);
    // Holds the enemy in place during the scream; the first pass of Chase sets the running speed.
    if (agent) agent->SetSpeed(0.0f);
    StartCoroutine(Chase(kScreamSeconds));
}

engine::Task NeighbourController::Chase(float firstWait) {
    co_await engine::WaitSeconds(firstWait);
    SetAnimationState(Enemy_States::Run);
    while (isAlert) {
        engine::NavMeshAgent* agent = Agent();
        engine::GameObject* target = Target.Get();
        if (agent) agent->SetSpeed(kChaseSpeed);
        LineOfSight* sight = myLineOfSight.Get();
        // canSeePlayer returns false for a null target, so `target` can be dereferenced inside
        // this block. The sight is tested against the stored Target, which stays set even after
        // the player has left the sight sphere.
        if (agent && agent->enabled() && sight && sight->canSeePlayer(target)) {
            if (auto* patrol = gameObject()->GetComponent<WayPointMovement>()) patrol->StopEncounterCode();
            if (auto* sighting = scene().FindObjectOfType<SeeAndDistractEnemy>()) sighting->StopDistractCode();
            agent->SetDestination(target->transform().position());
        }
        // Without sight the enemy keeps running to the last destination it was given.
        if (target && glm::distance(transform().position(), target->transform().position()) <= kCatchRange) {
            Catch();
            co_return;
        }
        // While the player is seen the destination keeps moving along; once sight is lost it stays
        // fixed and this distance runs down. If the last sighting was 8 units away, the enemy
        // gives up after about 7 units, or 2.8 s at full speed.
        if (agent && agent->remainingDistance() < kGiveUpRemaining) {
            onPlayerEscapeTheRange();
            co_return;
        }
        co_await engine::WaitSeconds(kPassSeconds);
    }
}

void NeighbourController::Catch() {
    if (auto* player = scene().FindObjectOfType<PlayerController>()) player->StopMovementAndRotation();
    if (EnemyAnimationController* animation = AnimationController.Get()) animation->OnAlert();
    SetAnimationState(Constant::CurrLevel == kKickLevel ? Enemy_States::Kick : Enemy_States::Attack);
    if (AlertComponent* alertness = alert.Get()) {
        if (engine::GameObject* cue = alertness->detectionSound.Get()) cue->SetActive(false);
    }
    if (engine::AudioSource* dialogue = chaseDialogue.Get()) dialogue->Play();
    if (engine::GameObject* target = Target.Get()) TurnTowards(*target, kCatchTurnSeconds);
    const LineOfSight* sight = myLineOfSight.Get();
    if (sight && sight->isMom) {
        engine::GameObject* camera = scene().FindWithTag("MainCamera");
        const engine::GameObject* head = scene().FindWithTag("MomHead");
        if (camera && head) {
            const glm::vec3 look = head->transform().position() - camera->transform().position();
            engine::Tweens::RotateTo(*camera, engine::math::QuatToEuler(engine::math::LookRotation(look)), kMomCameraTurnSeconds);
        }
    }
    for (const auto& music : BGsound) {
        if (engine::GameObject* object = music.Get()) object->SetActive(false);
    }
    // Chase returns right after Catch, so this is not what ends its loop; it lets a later Alert
    // through. Target stays set because onLevelFailed reads it to find the player's controller.
    isAlert = false;
    // A catch after the win only plays; without a HUD there is nothing that could say "won".
    const HUD* hud = LevelHud();
    if (!hud || !hud->isLevelWon) onLevelFailed();
}

void NeighbourController::onLevelFailed() {
    if (stunned) return;
    if (engine::NavMeshAgent* agent = Agent()) agent->SetEnabled(false);
    // LookAt can tilt the whole body towards a higher or lower camera, so pitch and roll are saved
    // first and put back after. From (0, 30, 0), a LookAt result of (12, 75, 0) becomes (0, 75,
    // 0).
    const glm::vec3 angles = transform().eulerAngles();
    if (const engine::GameObject* camera = playerCam.Get()) transform().LookAt(camera->transform().position());
    // Only the heading changes.
    transform().SetEulerAngles({angles.x, transform().eulerAngles().y, angles.z});
    if (HUD* hud = LevelHud()) {
        hud->Invoke("ShowHitOverlay", kHitOverlayDelay);
        hud->LevelFailed(kFailPopupDelay);
    }
    Controller3DExample* mover = nullptr;
    if (const engine::GameObject* target = Target.Get()) {
        mover = target->GetComponent<Controller3DExample>();
    } else {
        // Without a chase there is no Target, as when the level timer runs out while the enemy is
        // calm, so the controller is searched for in the scene.
        mover = scene().FindObjectOfType<Controller3DExample>();
    }
    if (mover) mover->isActive = false;
}

void NeighbourController::onPlayerEscapeTheRange() {
    // Cleared before the patrol is restarted below, since the patrol takes no decisions while it
    // is set.
    isAlert = false;
    if (AlertComponent* alertness = alert.Get()) {
        if (engine::GameObject* cue = alertness->detectionSound.Get()) cue->SetActive(false);
    }
    Target = nullptr;
    engine::NavMeshAgent* agent = Agent();
    if (agent) agent->SetSpeed(0.0f);
    SetAnimationState(Enemy_States::IDLE);
    if (agent) agent->SetStoppingDistance(kGiveUpStoppingDistance);
    if (auto* patrol = gameObject()->GetComponent<WayPointMovement>()) {
        patrol->ResetEncounterValue();
        patrol->SetEnabled(true);
        patrol->isDistracted = false;
        patrol->redowayPointsMovement(kPatrolResumeDelay);
    }
    // A player still standing in the sight sphere is looked for again at once.
    if (LineOfSight* sight = myLineOfSight.Get(); sight && sight->_target) {
        // The sighting that began the chase cleared this flag, and a player who never left the
        // sphere causes no new enter event. It has to be set before StartLocating, or the new poll
        // would end at once.
        sight->targetInLineOFSight = true;
        sight->StartLocating();
    }
}

void NeighbourController::ResetChildPosition() {
    // Level 9 still uses the first position and level 10 the second. If the chosen one is not set,
    // the enemy stays where it is but the agent is still enabled.
    const engine::GameObject* spot =
        (Constant::CurrLevel > kLastLevelOfFirstRevivePosition ? childRevivePosition2 : childRevivePosition).Get();
    if (spot) transform().SetPosition(spot->transform().position());
    if (engine::NavMeshAgent* agent = Agent()) {
        agent->SetEnabled(true);
        // Undoes the 0.5 stopping distance that a give-up leaves on the agent.
        agent->SetStoppingDistance(0.0f);
    }
}

engine::NavMeshAgent* NeighbourController::Agent() const { return NavAgent.Get(); }

HUD* NeighbourController::LevelHud() const {
    // Looked up on each call and not cached; the result is null when no object has the tag or that
    // object carries no HUD.
    engine::GameObject* holder = scene().FindWithTag(Constant::TAG::HUD);
    return holder ? holder->GetComponent<HUD>() : nullptr;
}

void NeighbourController::SetAnimationState(Enemy_States state) {
    if (EnemyAnimationController* animation = AnimationController.Get()) animation->ChnageAnimationState(state);
}

void NeighbourController::TurnTowards(engine::GameObject& point, float seconds) {
    const glm::vec3 delta = point.transform().position() - transform().position();
    // With x as the first argument the angle is measured from +Z towards +X: a point straight
    // along +Z gives 0, one along +X gives 90, and a delta of (3, 0, 3) gives 45 degrees. Height
    // is ignored.
    const float yaw = glm::degrees(std::atan2(delta.x, delta.z));
    engine::Tweens::RotateTo(*gameObject(), {0.0f, yaw, 0.0f}, seconds);
}

}  // namespace game
