/*
 * Holds an enemy that walks into the waypoint, plays an animation on it and hands its patrol the
 * wait time. The same waitTime sets two delayed calls, which end the distraction and switch the
 * collider on again.
 */
#include "game/enemy/DistractWayPoint.h"

#include "game/core/Constant.h"
#include "game/enemy/EnemyAnimationController.h"
#include "game/enemy/WayPointMovement.h"
#include "game/ui/hud/HintManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"

namespace game {

void DistractWayPoint::Reflect(engine::TypeBuilder<DistractWayPoint>& type) {
    type.Base<WayPoint>()
        .Method("ClearDistraction", &DistractWayPoint::ClearDistraction)
        .Method("EnableCollider", &DistractWayPoint::EnableCollider);
}

void DistractWayPoint::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::ENEMY)) return;
    engine::Log::Info(other.gameObject()->name());
    // The waypoint's own collider goes off first, so it cannot trigger again during the wait.
    if (auto* own = gameObject()->GetComponent<engine::Collider>()) own->SetEnabled(false);

    engine::GameObject* enemy = other.gameObject();
    if (auto* agent = enemy->GetComponent<engine::NavMeshAgent>()) agent->SetSpeed(0.0f);
    if (auto* animation = enemy->GetComponent<EnemyAnimationController>()) animation->ChnageAnimationState(animationToPlay);
    if (auto* patrol = enemy->GetComponent<WayPointMovement>()) {
        patrol->redowayPointsMovement(waitTime);
    } else {
        engine::Log::Warning(Describe() + ": " + enemy->name() + " has no WayPointMovement to resume");
    }
    // The enemy takes the waypoint's rotation, so turning the waypoint in the scene sets which way
    // the enemy faces while it waits.
    enemy->transform().SetRotation(transform().rotation());

    // Both delays count from this entry. With positive constants, the distraction flag clears
    // shortly before waitTime is over and the collider returns shortly after it.
    Invoke("ClearDistraction", waitTime - kClearBeforeLegSeconds);
    // Moves the waypoint off the enemy's spot to the origin. EnableCollider leaves the position
    // alone.
    transform().SetPosition(glm::vec3(0.0f));
    Invoke("EnableCollider", waitTime + kRearmAfterWaitSeconds);
    if (shouldUpdateHint) {
        if (auto* hints = scene().FindObjectOfType<HintManager>()) {
            hints->UpdateInstruction();
        } else {
            engine::Log::Warning(Describe() + ": no hint manager to advance the instruction");
        }
    }
}

void DistractWayPoint::ClearDistraction() {
    if (auto* patrol = scene().FindObjectOfType<WayPointMovement>()) patrol->isDistracted = false;
}

// Undoes the switch-off made on entry, so the waypoint can react to an enemy again.
void DistractWayPoint::EnableCollider() {
    if (auto* own = gameObject()->GetComponent<engine::Collider>()) own->SetEnabled(true);
}

}  // namespace game
