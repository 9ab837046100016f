/*
 * Walks an agent from waypoint to waypoint. Init starts a delayed WalkAfter, which calls
 * MoveToNextPosition to choose the index and send the agent off; entering a waypoint's trigger
 * plays the arrival and starts WalkAfter again with the wait time. nextLocation links the two
 * halves: it is the waypoint being walked to and, on arrival, the one whose settings are used.
 * walk_ holds the latest wait.
 */
#include "game/player/SimpleMovement.h"

#include "game/core/Constant.h"
#include "game/enemy/WayPoint.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

namespace game {

void SimpleMovement::Reflect(engine::TypeBuilder<SimpleMovement>& type) {
    type.Field("isSelfInit", &SimpleMovement::isSelfInit)
        .Field("isLoop", &SimpleMovement::isLoop)
        .Field("moveRandomInWayPoints", &SimpleMovement::moveRandomInWayPoints)
        .Field("nextLocation", &SimpleMovement::nextLocation)
        .Field("tempLocation", &SimpleMovement::tempLocation)
        .Field("currentLocation", &SimpleMovement::currentLocation)
        .Field("animatorController", &SimpleMovement::animatorController)
        .Field("Obj", &SimpleMovement::Obj)
        .Field("wayPointsData", &SimpleMovement::wayPointsData)
        .Field("NavAgent", &SimpleMovement::NavAgent)
        .Method("MoveToNextPosition", &SimpleMovement::MoveToNextPosition);
}

void SimpleMovement::Awake() {
    NavAgent = gameObject()->GetComponent<engine::NavMeshAgent>();
    // Init gets a reference to the member itself, a self-assignment that std::vector allows. The
    // two false arguments make this walk run through the list in order without looping, whatever
    // isLoop and moveRandomInWayPoints held before.
    if (isSelfInit) Init(wayPointsData, 0.0f, false, false);
}

void SimpleMovement::Init(const std::vector<engine::Handle<WayPoint>>& pWayPointsData, float startDelay, bool pIsloop,
                          bool randomWaypoints) {
    wayPointsData = pWayPointsData;
    isLoop = pIsloop;
    moveRandomInWayPoints = randomWaypoints;
    // Cancels a wait left from an earlier Init or arrival, so that two waits cannot both advance
    // the index.
    StopCoroutine(walk_);
    walk_ = StartCoroutine(WalkAfter(startDelay));
}

engine::Task SimpleMovement::WalkAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    MoveToNextPosition();
}

void SimpleMovement::MoveToNextPosition() {
    const int count = static_cast<int>(wayPointsData.size());
    if (count == 0) return;
    int next = 0;
    // With 3 waypoints in order, index 0 leads to 1; at index 2 the walk ends unless isLoop is
    // set, when it returns to 0. A random draw may repeat the present index.
    if (moveRandomInWayPoints) {
        currentLocation = nextLocation;
        next = engine::Random::Range(0, count);
    } else if (nextLocation == count - 1) {
        if (!isLoop) return;
        currentLocation = -1;
        next = 0;
    } else {
        currentLocation = nextLocation;
        next = nextLocation + 1;
    }
    nextLocation = tempLocation = next;
    WayPoint* target = wayPointsData[static_cast<std::size_t>(next)].Get();
    if (!target) return;
    // Arrival disables the box, so it is enabled again here; otherwise a second visit would raise
    // no trigger.
    if (auto* box = target->boxCollider()) box->SetEnabled(true);
    engine::NavMeshAgent* agent = NavAgent.Get();
    if (agent && agent->enabled()) {
        // Arrival sets the speed to 0, so it has to be restored before the agent can move on.
        agent->SetSpeed(target->navAgentSpeed);
        if (engine::Animator* animator = animatorController.Get()) {
            animator->speed = target->animationSpeedToReachWaypoint;
            animator->SetInteger("State", static_cast<int>(target->animationToReachWaypoint));
        }
        agent->SetDestination(target->transform().position());
    }
    if (engine::GameObject* body = Obj.Get()) {
        // The local reset replaces the world turn at once (a newer tween on a property wins).
        engine::Tweens::RotateTo(*body, target->transform().eulerAngles(), 0.05f);
        engine::Tweens::RotateToLocal(*body, {0.0f, 0.0f, 0.0f}, 0.01f);
    }
}

void SimpleMovement::TurnBody(const WayPoint& toward) {
    // The body takes the waypoint's own orientation, not the direction toward its position.
    if (engine::GameObject* body = Obj.Get()) engine::Tweens::RotateTo(*body, toward.transform().eulerAngles(), 0.05f);
}

void SimpleMovement::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::WAY_POINT)) return;
    // Also covers an empty list; with the later test for negatives it keeps the index into
    // wayPointsData valid.
    if (nextLocation >= static_cast<int>(wayPointsData.size())) return;
    if (auto* box = other.gameObject()->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    if (nextLocation < 0) return;
    WayPoint* reached = wayPointsData[static_cast<std::size_t>(nextLocation)].Get();
    if (!reached) return;
    if (engine::AudioSource* sound = reached->myAudioOnWayPointReach.Get()) sound->Play();
    // Speed 0 holds the agent during the wait, while its destination is left as it is.
    if (engine::NavMeshAgent* agent = NavAgent.Get()) agent->SetSpeed(0.0f);
    if (engine::Animator* animator = animatorController.Get())
        animator->SetInteger("State", static_cast<int>(reached->animationToPlay));
    TurnBody(*reached);
    StopCoroutine(walk_);
    walk_ = StartCoroutine(WalkAfter(reached->waitTime));
}

}  // namespace game
