/*
 * Runs a patrol as a cycle of timed steps and trigger hits. Move starts a coroutine that waits and
 * then calls MoveToNextPosition, which picks a route entry, switches its box on and sends the
 * agent there; entering that trigger stops the agent, plays the arrival animation and calls Move
 * again with the point's wait time. Distract breaks the cycle by raising isDistracted, which
 * blocks new legs, and TrackArrival lowers it before restarting the walk.
 */
#include "game/enemy/DogController.h"

#include "game/core/Constant.h"
#include "game/enemy/EnemyAnimationController.h"
#include "game/enemy/NextWayPointIndex.h"
#include "game/enemy/WayPoint.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

#include <cstdio>
#include <string>

namespace game {

namespace {
constexpr const char* kStateParameter = "State";
constexpr float kArrivalTurnSeconds = 0.01f;
constexpr float kTrackPollSeconds = 0.5f;
constexpr float kTrackArrivalDistance = 1.0f;
constexpr float kResumeSeconds = 5.0f;

std::string AnglesText(const glm::vec3& angles) {
    auto clean = [](float v) { return v == 0.0f ? 0.0f : v; };  // no "-0.0"
    char text[64];
    std::snprintf(text, sizeof(text), "(%.1f, %.1f, %.1f)", clean(angles.x), clean(angles.y), clean(angles.z));
    return text;
}
}  // namespace

void DogController::Reflect(engine::TypeBuilder<DogController>& type) {
    type.Field("isLoop", &DogController::isLoop)
        .Field("isDistracted", &DogController::isDistracted)
        .Field("isAlert", &DogController::isAlert)
        .Field("moveRandomInWayPoints", &DogController::moveRandomInWayPoints)
        .Field("nextLocation", &DogController::nextLocation)
        .Field("tempLocation", &DogController::tempLocation)
        .Field("dogAnimator", &DogController::dogAnimator)
        .Field("wayPointsData", &DogController::wayPointsData)
        .Field("NavAgent", &DogController::NavAgent)
        .Field("currentLocation", &DogController::currentLocation)
        .Method("MoveToNextPosition", &DogController::MoveToNextPosition);
}

void DogController::Awake() {
    NavAgent = gameObject()->GetComponent<engine::NavMeshAgent>();
}

void DogController::OnEnable() { Init(0.0f); }

void DogController::Init(float startDelay) { Move(startDelay); }

void DogController::Move(float waitTime) { StartCoroutine(MoveAfter(waitTime)); }

engine::Task DogController::MoveAfter(float waitTime) {
    co_await engine::WaitSeconds(waitTime);
    // The flags are read after the wait, so a distraction or alert raised meanwhile still stops
    // the leg. The step then ends without queuing another, and the walk stays halted until Move is
    // called again.
    if (isDistracted || isAlert) co_return;
    MoveToNextPosition();
}

void DogController::redowayPointsMovement(float delay) { Move(delay); }

void DogController::MoveToNextPosition() {
    const int n = NextWayPointIndex(static_cast<int>(wayPointsData.size()), moveRandomInWayPoints, isLoop,
                                    currentLocation, nextLocation);
    // A negative index ends the walk, since no further step is queued.
    if (n < 0) return;
    tempLocation = n;
    WayPoint* target = WayPointAt(n);
    if (!target) return;
    // Arrival and Distract both switch boxes off; unless the target's is on again, reaching it
    // raises no arrival and the cycle stalls.
    if (auto* box = target->boxCollider()) box->SetEnabled(true);
    engine::NavMeshAgent* agent = NavAgent.Get();
    if (!agent || !agent->enabled()) return;
    agent->SetSpeed(target->navAgentSpeed);
    if (auto* animator = dogAnimator.Get()) animator->speed = target->animationSpeedToReachWaypoint;
    SetState(static_cast<int>(target->animationToReachWaypoint));
    agent->SetDestination(target->transform().position());
}

void DogController::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::WAY_POINT)) return;
    if (isAlert) return;
    // Off until a later leg picks this point again, so one visit counts as one arrival.
    if (auto* box = other.gameObject()->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    if (nextLocation < 0) return;
    const WayPoint* arrived = WayPointAt(nextLocation);
    if (!arrived) return;
    if (auto* agent = NavAgent.Get()) agent->SetSpeed(0.0f);
    // The animation is looked up by tempLocation, the entry the last leg chose, while rotation and
    // wait come from nextLocation; a missing entry here skips only the animation.
    if (const WayPoint* played = WayPointAt(tempLocation)) SetState(static_cast<int>(played->animationToPlay));
    const glm::vec3 angles = arrived->transform().eulerAngles();
    engine::Log::Info("Rotation Angle is " + AnglesText(angles));
    engine::Tweens::RotateToLocal(*gameObject(), angles, kArrivalTurnSeconds);
    Move(arrived->waitTime);
}

void DogController::Distract(const glm::vec3& point, Enemy_States state) {
    engine::NavMeshAgent* agent = NavAgent.Get();
    if (agent) agent->SetDestination(point);
    // Steps back one entry, so 3 becomes 2; 0 and the initial -1 stay as they are.
    if (nextLocation > 0) --nextLocation;
    for (const auto& entry : wayPointsData) {
        if (WayPoint* marker = entry.Get()) {
            if (auto* box = marker->boxCollider()) box->SetEnabled(false);
        }
    }
    if (agent) agent->SetSpeed(kDistractSpeed);
    if (auto* animation = gameObject()->GetComponent<EnemyAnimationController>()) {
        animation->ChnageAnimationState(state);
    } else {
        SetState(static_cast<int>(state));
    }
    isDistracted = true;
}

void DogController::DistractWithTrack(const glm::vec3& distractPoint) {
    // Clears a pending walk step or an older arrival poll, either of which could start an extra
    // leg after this distraction ends. It has to precede StartCoroutine, or the new poll would be
    // stopped too.
    CancelInvoke();
    StopAllCoroutines();
    Distract(distractPoint, Enemy_States::Walk);
    StartCoroutine(TrackArrival());
}

engine::Task DogController::TrackArrival() {
    while (true) {
        // Waiting at the top makes every pass suspend, including those that end in continue;
        // otherwise the loop could spin without giving control back.
        co_await engine::WaitSeconds(kTrackPollSeconds);
        engine::NavMeshAgent* agent = NavAgent.Get();
        if (!agent || !agent->isOnNavMesh()) continue;
        if (agent->remainingDistance() >= kTrackArrivalDistance) continue;
        agent->SetSpeed(0.0f);
        SetState(static_cast<int>(Enemy_States::IDLE));
        // MoveAfter tests this flag once its 5 s are over and would drop the leg if it were still
        // set.
        isDistracted = false;
        Move(kResumeSeconds);
        co_return;
    }
}

WayPoint* DogController::WayPointAt(int index) const {
    if (index < 0 || index >= static_cast<int>(wayPointsData.size())) return nullptr;
    WayPoint* point = wayPointsData[static_cast<std::size_t>(index)].Get();
    if (!point) engine::Log::Warning(Describe() + ": route entry " + std::to_string(index) + " of wayPointsData is missing");
    return point;
}

void DogController::SetState(int state) {
    if (auto* animator = dogAnimator.Get()) animator->SetInteger(kStateParameter, state);
}

}  // namespace game
