/*
 * Drives a scene with a patrolling agent, a repeated sight ray, a player walking to and fro and
 * zones that hear enters and leaves. The behaviours do not call each other; each adds to one
 * shared tally, which can be read after the run. Patrol and player advance once per frame in
 * Update, while the ray runs in a coroutine begun in Start. An object without the needed agent or
 * mover is left idle.
 */
#include "bench/peer/PeerComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

#include <glm/geometric.hpp>

namespace peer {

// One tally for the whole process. Nothing here resets it, so counts carry on across scene loads.
WorkloadTally& WorkloadTally::Instance() {
    static WorkloadTally tally;
    return tally;
}

void TriggerCounter::Reflect(engine::TypeBuilder<TriggerCounter>& type) {}

void TriggerCounter::OnTriggerEnter(engine::Collider& other) { ++WorkloadTally::Instance().triggerEnters; }

void TriggerCounter::OnTriggerExit(engine::Collider& other) { ++WorkloadTally::Instance().triggerLeaves; }

void WaypointLoop::Reflect(engine::TypeBuilder<WaypointLoop>& type) {
    type.Field("waypoints", &WaypointLoop::waypoints).Field("arrivalDistance", &WaypointLoop::arrivalDistance);
}

void WaypointLoop::Start() {
    auto* agent = gameObject()->GetComponent<engine::NavMeshAgent>();
    if (!agent || waypoints.empty()) {
        return;
    }
    // Skips waypoint 0, taking it as the starting place. The modulo covers a single-point list,
    // where 1 % 1 gives index 0 again.
    next_ = 1 % waypoints.size();
    agent->SetDestination(waypoints[next_]);
}

void WaypointLoop::Update() {
    auto* agent = gameObject()->GetComponent<engine::NavMeshAgent>();
    if (!agent || waypoints.empty()) {
        return;
    }
    if (agent->remainingDistance() > arrivalDistance) {
        return;
    }
    ++WorkloadTally::Instance().waypointsReached;
    next_ = (next_ + 1) % waypoints.size();
    agent->SetDestination(waypoints[next_]);
}

void SightRay::Reflect(engine::TypeBuilder<SightRay>& type) {
    type.Field("target", &SightRay::target)
        .Field("eyeHeight", &SightRay::eyeHeight)
        .Field("interval", &SightRay::interval)
        .Field("maxDistance", &SightRay::maxDistance)
        .Field("mask", &SightRay::mask);
}

void SightRay::Start() { StartCoroutine(Look()); }

engine::Task SightRay::Look() {
    while (true) {
        // The wait stands at the top so that the continue below passes through it too. Without
        // that, an empty target would spin here forever and never give control back to the frame.
        // It also puts the first ray one interval after Start.
        co_await engine::WaitSeconds(interval);
        const engine::GameObject* seen = target.Get();
        if (!seen) {
            continue;
        }
        const glm::vec3 eye = transform().position() + glm::vec3(0.0f, eyeHeight, 0.0f);
        // Aims 0.9 m above the target's origin. With both objects on the same ground and an eye at
        // 1.6 m, the ray drops 0.7 m on its way.
        const glm::vec3 toTarget = seen->transform().position() + glm::vec3(0.0f, 0.9f, 0.0f) - eye;
        WorkloadTally& tally = WorkloadTally::Instance();
        ++tally.sightRays;
        const auto hit = engine::Physics::Raycast(*this, eye, toTarget, maxDistance, mask);
        // Only the first collider struck counts, so a wall in between makes this a ray without a
        // hit.
        if (hit && hit->collider->gameObject() == seen) {
            ++tally.sightHits;
        }
    }
}

void SegmentWalker::Reflect(engine::TypeBuilder<SegmentWalker>& type) {
    type.Field("from", &SegmentWalker::from).Field("to", &SegmentWalker::to).Field("speed", &SegmentWalker::speed);
}

void SegmentWalker::Update() {
    auto* mover = gameObject()->GetComponent<engine::CharacterController>();
    if (!mover) {
        return;
    }
    const float dt = time().DeltaTime();
    const glm::vec3 goal = outbound_ ? to : from;
    glm::vec3 toGoal = goal - transform().position();
    // Height is ignored, so the capsule's fall or a raised start cannot keep the goal out of
    // reach.
    toGoal.y = 0.0f;
    const float distance = glm::length(toGoal);
    const float step = speed * dt;
    // At 1.2 m/s and 1/60 s the step is 0.02 m; with 5 m to go, toGoal is scaled by 0.004. Within
    // one step it moves exactly the remainder, which avoids overshooting and never divides by a
    // zero distance.
    glm::vec3 move = distance > step ? toGoal * (step / distance) : toGoal;
    if (distance <= step) {
        outbound_ = !outbound_;
        ++WorkloadTally::Instance().playerTurns;
    }
    // Set after the scaling, so the fall does not shorten the walk.
    move.y = -9.8f * dt;
    mover->Move(move);
}

void RegisterPeerTypes(engine::TypeRegistry& registry) {
    registry.Add<TriggerCounter>("TriggerCounter");
    registry.Add<WaypointLoop>("WaypointLoop");
    registry.Add<SightRay>("SightRay");
    registry.Add<SegmentWalker>("SegmentWalker");
}

}  // namespace peer
