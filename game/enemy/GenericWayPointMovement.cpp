/*
 * Sends an agent to one destination on enable, then checks its remaining distance each frame until
 * PerformAction has run.
 */
#include "game/enemy/GenericWayPointMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/navigation/NavMeshAgent.h"

namespace game {

void GenericWayPointMovement::Reflect(engine::TypeBuilder<GenericWayPointMovement>& type) {
    type.Field("navMeshDistance", &GenericWayPointMovement::navMeshDistance)
        .Field("navAgent", &GenericWayPointMovement::navAgent)
        .Field("destination", &GenericWayPointMovement::destination);
}

void GenericWayPointMovement::OnEnable() { StartWalk(); }

void GenericWayPointMovement::StartWalk() {
    engine::NavMeshAgent* agent = navAgent.Get();
    if (!agent) return;
    agent->SetEnabled(true);
    if (const engine::GameObject* target = destination.Get()) agent->SetDestination(target->transform().position());
}

void GenericWayPointMovement::Update() {
    // Nothing sets this flag back to false, so enabling the component again restarts the walk but
    // not the action.
    if (isActionDone) return;
    engine::NavMeshAgent* agent = navAgent.Get();
    // An absent, disabled or inactive agent only skips this frame; the check resumes once the
    // agent is usable.
    if (!agent || !agent->enabled() || !agent->gameObject()->activeInHierarchy()) return;
    if (agent->remainingDistance() >= navMeshDistance) return;
    isActionDone = true;
    PerformAction();
}

}  // namespace game
