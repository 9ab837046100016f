/*
 * Translates patrol and alert events into animator changes and small turns of the visible model.
 * OnEnable subscribes three handlers and OnDisable removes the same three, so the two lists must
 * stay in step. OnStop is the central path: it reads the waypoint just reached from the patrol and
 * applies its sound, animation, hint and detection setting. State changes pass through
 * ChnageAnimationState and turns through ResetModelRotation; each does nothing when its handle is
 * unset.
 */
#include "game/enemy/EnemyAnimationController.h"

#include "game/enemy/AlertComponent.h"
#include "game/enemy/NeighbourController.h"
#include "game/enemy/WayPoint.h"
#include "game/enemy/WayPointMovement.h"
#include "game/ui/hud/HintManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"

#include <glm/vec3.hpp>

namespace game {

namespace {
constexpr float kMoveStartTurnSeconds = 0.01f;
constexpr float kAlertTurnSeconds = 0.1f;
constexpr float kHairColorTurnSeconds = 0.3f;
constexpr const char* kStateParameter = "State";
}  // namespace

void EnemyAnimationController::Reflect(engine::TypeBuilder<EnemyAnimationController>& type) {
    type.Field("animatorController", &EnemyAnimationController::animatorController)
        .Field("Neighbor", &EnemyAnimationController::Neighbor)
        .Field("Obj", &EnemyAnimationController::Obj)
        .Field("alerComp", &EnemyAnimationController::alerComp)
        .Method("ChnageAnimationState", &EnemyAnimationController::ChnageAnimationState)
        .Method("SetAnimationTrigger", &EnemyAnimationController::SetAnimationTrigger)
        .Method("ChangeAnimationController", &EnemyAnimationController::ChangeAnimationController)
        .Method("OnMoveStart", &EnemyAnimationController::OnMoveStart)
        .Method("OnStop", &EnemyAnimationController::OnStop)
        .Method("OnAlert", &EnemyAnimationController::OnAlert)
        .Method("ChangeHairColor", &EnemyAnimationController::ChangeHairColor)
        .Method("VandalizeEnemyRun", &EnemyAnimationController::VandalizeEnemyRun)
        .Method("OnCatPlacing", &EnemyAnimationController::OnCatPlacing);
}

void EnemyAnimationController::OnEnable() {
    if (auto* patrol = Neighbor.Get()) {
        patrol->OnWayPointReached.Add(this, &EnemyAnimationController::OnStop);
        patrol->OnMoveStart.Add(this, &EnemyAnimationController::OnMoveStart);
    }
    // This event is a static member, not tied to Neighbor, so it is subscribed even when no patrol
    // is set.
    NeighbourController::OnAlert.Add(this, &EnemyAnimationController::OnAlert);
}

void EnemyAnimationController::OnDisable() {
    if (auto* patrol = Neighbor.Get()) {
        patrol->OnWayPointReached.Remove(this, &EnemyAnimationController::OnStop);
        patrol->OnMoveStart.Remove(this, &EnemyAnimationController::OnMoveStart);
    }
    NeighbourController::OnAlert.Remove(this, &EnemyAnimationController::OnAlert);
}

void EnemyAnimationController::ChnageAnimationState(Enemy_States newState) {
    // The enum reaches the animator as a plain number, so renumbering Enemy_States changes which
    // state the controller asset selects.
    if (auto* animator = animatorController.Get()) animator->SetInteger(kStateParameter, static_cast<int>(newState));
}

void EnemyAnimationController::SetAnimationTrigger(const std::string& trigger) {
    if (auto* animator = animatorController.Get()) animator->SetTrigger(trigger);
}

void EnemyAnimationController::ChangeAnimationController(const std::string& controller) {
    if (auto* animator = animatorController.Get()) animator->SetController(controller);
}

void EnemyAnimationController::OnMoveStart() {
    ResetModelRotation(kMoveStartTurnSeconds);
}

void EnemyAnimationController::OnAlert() {
    ResetModelRotation(kAlertTurnSeconds);
}

void EnemyAnimationController::OnStop() {
    const WayPointMovement* patrol = Neighbor.Get();
    if (!patrol) return;
    // Relies on nextLocation still being the index of the reached waypoint when OnWayPointReached
    // fires; advancing it earlier would apply the next waypoint's settings.
    const int index = patrol->nextLocation;
    // With three waypoints, indices 0 to 2 pass, while -1 and 3 return here; the check also keeps
    // the cast to size_t from turning a negative index into a huge one.
    if (index < 0 || index >= static_cast<int>(patrol->wayPointsData.size())) return;
    const WayPoint* reached = patrol->wayPointsData[static_cast<std::size_t>(index)].Get();
    if (!reached) return;

    if (auto* sound = reached->myAudioOnWayPointReach.Get()) sound->Play();
    ChnageAnimationState(reached->animationToPlay);
    if (reached->shouldUpdateHint) {
        if (auto* hints = scene().FindObjectOfType<HintManager>()) hints->UpdateInstruction();
    }
    AlertComponent* alert = alerComp.Get();
    // The alert is optional and comes last, so sound, animation and hint still happen without it.
    if (!alert) return;
    if (reached->playerDetection == Enemy_States_Detection::detect) {
        alert->StartLookingForTarget();
    } else {
        // Every setting other than detect ends up here, so a value added to the enum later would
        // switch looking off.
        alert->StopLookingForTarget();
    }
}

void EnemyAnimationController::ChangeHairColor() {
    ChnageAnimationState(Enemy_States::Run);
    ResetModelRotation(kHairColorTurnSeconds);
}

void EnemyAnimationController::VandalizeEnemyRun() {
    ChnageAnimationState(Enemy_States::Run);
}

void EnemyAnimationController::OnCatPlacing() {}

void EnemyAnimationController::ResetModelRotation(float seconds) {
    // The target rotation is local, so the model lines up with its parent again, however that
    // parent is turned.
    if (auto* model = Obj.Get()) engine::Tweens::RotateToLocal(*model, glm::vec3(0.0f), seconds);
}

}  // namespace game
