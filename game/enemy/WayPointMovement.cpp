/*
 * Walks an enemy along a route of markers, breaks off for distractions and sends it to the player
 * on a timer. Init starts two independent chains: legs that run through Move, MoveAfter and
 * MoveToNextPosition, and a delayed call by name to StartEncounterWithPlayer. Entering a marker's
 * trigger queues the next leg, which keeps the patrol going. Legs, arrivals and distractions share
 * nextLocation as the place in the route, while isDistracted, isDeactive and the controller's
 * alert flag stop a leg whose wait has just ended.
 */
#include "game/enemy/WayPointMovement.h"

#include "game/core/Constant.h"
#include "game/enemy/EnemyAnimationController.h"
#include "game/enemy/NeighbourController.h"
#include "game/enemy/NextWayPointIndex.h"
#include "game/enemy/SeeAndDistractEnemy.h"
#include "game/enemy/WayPoint.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"

#include <string>

namespace game {

namespace {
constexpr float kLegTurnSeconds = 0.01f;
constexpr float kDistractTurnSeconds = 0.3f;
constexpr float kTrackPollSeconds = 0.5f;
constexpr float kTrackArrivalDistance = 1.0f;
constexpr float kEncounterWalkSpeed = 1.0f;
constexpr float kEncounterIdleSeconds = 5.0f;
constexpr float kRedoSeconds = 5.0f;
constexpr float kGhostSpeed = 3.5f;
constexpr float kSimpleSpeed = 1.5f;
}  // namespace

void WayPointMovement::Reflect(engine::TypeBuilder<WayPointMovement>& type) {
    type.Field("isDeactive", &WayPointMovement::isDeactive)
        .Field("isSelfInit", &WayPointMovement::isSelfInit)
        .Field("isLoop", &WayPointMovement::isLoop)
        .Field("moveRandomInWayPoints", &WayPointMovement::moveRandomInWayPoints)
        .Field("nextLocation", &WayPointMovement::nextLocation)
        .Field("tempLocation", &WayPointMovement::tempLocation)
        .Field("Obj", &WayPointMovement::Obj)
        .Field("wayPointsData", &WayPointMovement::wayPointsData)
        .Field("playerObject", &WayPointMovement::playerObject)
        .Field("currentLocation", &WayPointMovement::currentLocation)
        .Field("NavAgent", &WayPointMovement::NavAgent)
        .Field("isDistracted", &WayPointMovement::isDistracted)
        .Field("GhostMode", &WayPointMovement::GhostMode)
        .Field("SimpleMode", &WayPointMovement::SimpleMode)
        .Field("DieMode", &WayPointMovement::DieMode)
        .Field("isEncountered", &WayPointMovement::isEncountered)
        .Field("enemyInteractionTime", &WayPointMovement::enemyInteractionTime)
        .Field("neighbourController", &WayPointMovement::neighbourController)
        .Method("MoveToNextPosition", &WayPointMovement::MoveToNextPosition)
        .Method("SetEnemyEncounterTime", &WayPointMovement::SetEnemyEncounterTime)
        .Method("ResetEncounterValue", &WayPointMovement::ResetEncounterValue)
        .Method("StopEncounterCode", &WayPointMovement::StopEncounterCode)
        .Method("redowayPointsMovement", static_cast<void (WayPointMovement::*)()>(&WayPointMovement::redowayPointsMovement))
        .Method("redowayPointsMovementWithoutWait", &WayPointMovement::redowayPointsMovementWithoutWait)
        .Method("Deactivate", &WayPointMovement::Deactivate)
        .Method("StartEncounterWithPlayer", &WayPointMovement::StartEncounterWithPlayer);
}

void WayPointMovement::Awake() {
    NavAgent = gameObject()->GetComponent<engine::NavMeshAgent>();
    neighbourController = gameObject()->GetComponent<NeighbourController>();
}

void WayPointMovement::Start() {
    playerObject = scene().FindWithTag(Constant::TAG::PLAYER);
    // The self-started route keeps nextLocation as set, has no start delay, neither loops nor
    // picks at random, and has its first encounter due after 5 s.
    if (isSelfInit) Init(wayPointsData, 0.0f, false, false, false, 5);
}

void WayPointMovement::Init(const std::vector<engine::Handle<WayPoint>>& pWayPointsData, float startDelay,
                            bool pIsloop, bool randomWaypoints, bool shouldResetNextLocation, int time) {
    // While nextLocation is negative, OnTriggerEnter queues no further leg. Passing false keeps
    // the enemy's place in the route.
    if (shouldResetNextLocation) nextLocation = -1;
    enemyInteractionTime = time;
    Constant::EncounterTime = time;
    isLoop = pIsloop;
    // When Start passes the member itself, both sides are the same vector; assigning a std::vector
    // to itself leaves it unchanged.
    wayPointsData = pWayPointsData;
    moveRandomInWayPoints = randomWaypoints;
    Move(startDelay);
    isEncountered = false;
    Invoke("StartEncounterWithPlayer", static_cast<float>(enemyInteractionTime));
}

void WayPointMovement::Move(float waitTime) {
    StartCoroutine(MoveAfter(waitTime));
}

engine::Task WayPointMovement::MoveAfter(float waitTime) {
    co_await engine::WaitSeconds(waitTime);
    // Checked after the wait because a distraction, deactivation or alert may have come in
    // meanwhile. Giving up here breaks the chain of legs until something calls Move or
    // MoveToNextPosition again.
    if (isDistracted || isDeactive || IsAlert()) co_return;
    MoveToNextPosition();
}

void WayPointMovement::MoveToNextPosition() {
    const int n = NextWayPointIndex(static_cast<int>(wayPointsData.size()), moveRandomInWayPoints, isLoop,
                                    currentLocation, nextLocation);
    if (n < 0) return;
    tempLocation = n;
    WayPoint* target = WayPointAt(n);
    if (!target) return;
    // Arrival is noticed through this trigger, so it has to be on before the enemy gets there;
    // OnTriggerEnter and Distract switch it off again.
    if (auto* box = target->boxCollider()) box->SetEnabled(true);

    if (auto* agent = NavAgent.Get(); agent && agent->enabled()) {
        agent->SetSpeed(target->navAgentSpeed);
        SetAnimationSpeed(target->animationSpeedToReachWaypoint);
        SetAnimationState(target->animationToReachWaypoint);
        agent->SetDestination(target->transform().position());
    }
    // These are the marker's own angles, not the direction towards it, so a marker's rotation in
    // the scene decides how the model faces.
    lookAtTarget(target->transform().eulerAngles(), kLegTurnSeconds, false);
    if (!OnMoveStart.Empty()) OnMoveStart.Invoke();
}

void WayPointMovement::lookAtTarget(const glm::vec3& targetAngle, float time, bool isLocal) {
    engine::GameObject* model = Obj.Get();
    if (!model) return;
    if (isLocal) {
        engine::Tweens::RotateToLocal(*model, targetAngle, time);
    } else {
        engine::Tweens::RotateTo(*model, targetAngle, time);
    }
}

void WayPointMovement::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::WAY_POINT)) return;
    if (nextLocation >= static_cast<int>(wayPointsData.size())) return;
    if (IsAlert()) return;

    engine::GameObject* marker = other.gameObject();
    if (auto* box = marker->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);

    // With no listeners, or when a distraction was still on, the arrival changes neither look nor
    // speed. The flag is cleared because MoveAfter would otherwise drop the leg queued below.
    if (OnWayPointReached.Empty() || isDistracted) {
        isDistracted = false;
    } else {
        const WayPoint* reached = marker->GetComponent<WayPoint>();
        const bool ghost = reached && reached->IsGhostMode;
        // This speed lasts until the next leg sets its marker's navAgentSpeed.
        if (auto* agent = NavAgent.Get()) agent->SetSpeed(ghost ? kGhostSpeed : kSimpleSpeed);
        if (auto* simple = SimpleMode.Get()) simple->SetActive(!ghost);
        if (auto* ghostLook = GhostMode.Get()) ghostLook->SetActive(ghost);
        OnWayPointReached.Invoke();
    }

    if (nextLocation < 0) return;
    // A listener may have changed the route: read the entry again.
    WayPoint* current = WayPointAt(nextLocation);
    if (!current) return;
    lookAtTarget(current->transform().eulerAngles(), kLegTurnSeconds, false);
    Move(current->waitTime);
}

// Steps nextLocation back by one, for example from 3 to 2, but leaves 0 and negative values alone.
void WayPointMovement::Distract(const glm::vec3& distractPoint, Enemy_States enemyStateForDistract,
                                float navAgentSpeed) {
    engine::NavMeshAgent* agent = NavAgent.Get();
    if (agent) agent->SetDestination(distractPoint);
    // The next leg after the distraction heads again for the interrupted waypoint.
    if (nextLocation > 0) --nextLocation;
    for (const auto& entry : wayPointsData) {
        WayPoint* point = entry.Get();
        if (!point) continue;
        // With the markers off, crossing one on the way to the distraction does not count as an
        // arrival.
        if (auto* box = point->boxCollider()) box->SetEnabled(false);
    }
    if (agent) agent->SetSpeed(navAgentSpeed);
    SetAnimationState(enemyStateForDistract);
    // Also makes legs still waiting in MoveAfter give up when they wake.
    isDistracted = true;
    // Zero local angles line the model up with its parent again, undoing the marker's angles from
    // the last leg.
    lookAtTarget(glm::vec3(0.0f), kDistractTurnSeconds, true);
}

void WayPointMovement::DistractWithTrack(const glm::vec3& distractPoint) {
    // Old timers and waiting legs go first, so none of them can pull the enemy off its way to the
    // point. TrackArrival has to start after StopAllCoroutines, or it would be stopped along with
    // them.
    CancelInvoke();
    StopAllCoroutines();
    Distract(distractPoint, Enemy_States::Walk, kEncounterWalkSpeed);
    StartCoroutine(TrackArrival());
}

engine::Task WayPointMovement::TrackArrival() {
    while (true) {
        co_await engine::WaitSeconds(kTrackPollSeconds);
        engine::NavMeshAgent* agent = NavAgent.Get();
        // A missing agent or one off the mesh does not end the tracking; the next poll tries
        // again.
        if (!agent || !agent->isOnNavMesh()) continue;
        // An alert enemy within 1 m is not treated as arrived; polling goes on until the alert is
        // over.
        if (agent->remainingDistance() >= kTrackArrivalDistance || IsAlert()) continue;
        if (auto* sighting = scene().FindObjectOfType<SeeAndDistractEnemy>()) sighting->ResetValues();
        agent->SetSpeed(0.0f);
        SetAnimationState(Enemy_States::IDLE);
        // Has to be false before the 5 s idle ends, or MoveAfter would drop the leg and the patrol
        // would not resume.
        isDistracted = false;
        Move(kEncounterIdleSeconds);
        // Allows the next encounter and counts its delay from this arrival, so the walk itself
        // does not use up any of it.
        ResetEncounterValue();
        co_return;
    }
}

// Each early return leaves without queuing another try; the timer is set again by Init,
// ResetEncounterValue or SetEnemyEncounterTime.
void WayPointMovement::StartEncounterWithPlayer() {
    if (isEncountered || IsAlert()) return;
    // Once the level is won or finally failed (the win hides the enemy) there is no one to come.
    if (Constant::LevelWinFailDone || !gameObject()->activeInHierarchy()) return;
    engine::GameObject* player = playerObject.Get();
    if (!player) return;
    engine::Log::Warning("Encounter Started Enemy Is coming.");
    isEncountered = true;
    // The position is read once, so the enemy walks to where the player stood now and does not
    // follow.
    DistractWithTrack(player->transform().position());
}

void WayPointMovement::SetEnemyEncounterTime(int time) {
    enemyInteractionTime = time;
    Constant::EncounterTime = time;
    // Drops the timer already running, so the new time replaces it rather than adding a second
    // encounter.
    CancelInvoke();
    Invoke("StartEncounterWithPlayer", static_cast<float>(time));
}

void WayPointMovement::ResetEncounterValue() {
    isEncountered = false;
    Invoke("StartEncounterWithPlayer", static_cast<float>(enemyInteractionTime));
}

// Timers and coroutines are separate, so both calls are needed to stop the encounter and the
// waiting legs. The agent's destination and isDistracted stay as they are.
void WayPointMovement::StopEncounterCode() {
    CancelInvoke();
    StopAllCoroutines();
}

void WayPointMovement::RedirectPath(const engine::Handle<WayPoint>& temp) {
    SetAnimationState(Enemy_States::Walk);
    // Each entry becomes the same marker, so whichever index is chosen next leads there. The route
    // keeps its length but loses its former markers.
    for (auto& entry : wayPointsData) entry = temp;
    MoveToNextPosition();
}

// Listeners are told at once, while the leg itself waits 5 s.
void WayPointMovement::redowayPointsMovement() {
    Move(kRedoSeconds);
    OnWayPointReached.Invoke();
}

void WayPointMovement::redowayPointsMovement(float delay) {
    Move(delay);
}

void WayPointMovement::redowayPointsMovementWithoutWait() {
    Move(0.0f);
}

// Takes effect when the next waiting leg wakes in MoveAfter; a leg already under way goes on.
void WayPointMovement::Deactivate() {
    isDeactive = true;
}

// Without a controller the enemy counts as not alert.
bool WayPointMovement::IsAlert() const {
    const NeighbourController* controller = neighbourController.Get();
    return controller && controller->isAlert;
}

// An index outside the route returns null silently, while a missing marker inside it is also
// logged, since that points to the scene's setup.
WayPoint* WayPointMovement::WayPointAt(int index) const {
    if (index < 0 || index >= static_cast<int>(wayPointsData.size())) return nullptr;
    WayPoint* point = wayPointsData[static_cast<std::size_t>(index)].Get();
    if (!point) engine::Log::Warning(Describe() + ": route entry " + std::to_string(index) + " of wayPointsData is missing");
    return point;
}

void WayPointMovement::SetAnimationState(Enemy_States state) {
    if (auto* animation = gameObject()->GetComponent<EnemyAnimationController>()) animation->ChnageAnimationState(state);
}

void WayPointMovement::SetAnimationSpeed(float speed) {
    auto* animation = gameObject()->GetComponent<EnemyAnimationController>();
    if (!animation) return;
    if (auto* animator = animation->animatorController.Get()) animator->speed = speed;
}

}  // namespace game
