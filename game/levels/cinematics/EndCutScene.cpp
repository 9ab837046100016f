/*
 * Drives a chase that ends in a catch or in a hit. OnEnable starts the FollowPlayer coroutine,
 * which repeats ChaseStep while shouldFollowPlayer holds; a catch clears that flag and schedules
 * LevelFail, while a hit clears it in ShowDying and schedules the death scene. The two endings
 * meet in isDie: ShowDying sets it and LevelFail returns when it is set, so a hit during the delay
 * after a catch still cancels the failure.
 */
#include "game/levels/cinematics/EndCutScene.h"

#include "game/core/Constant.h"
#include "game/enemy/ReactionSupport.h"
#include "game/enemy/WitchIndicatorManager.h"
#include "game/interaction/ViewTurn.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/Controller3DExample.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/HUD.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"

#include <glm/geometric.hpp>

namespace game {

void EndCutScene::Reflect(engine::TypeBuilder<EndCutScene>& type) {
    type.Field("targetCamera", &EndCutScene::targetCamera)
        .Field("particleEffect", &EndCutScene::particleEffect)
        .Field("cinematicChild", &EndCutScene::cinematicChild)
        .Field("ghostModeChild", &EndCutScene::ghostModeChild)
        .Field("playerLookPoint", &EndCutScene::playerLookPoint)
        .Field("animatorController", &EndCutScene::animatorController)
        .Field("navAgent", &EndCutScene::navAgent)
        .Field("shouldFollowPlayer", &EndCutScene::shouldFollowPlayer)
        .Field("isDie", &EndCutScene::isDie)
        .Field("player", &EndCutScene::player)
        .Method("LevelFail", &EndCutScene::LevelFail)
        .Method("ShowDying", &EndCutScene::ShowDying)
        .Method("EnableCamera", &EndCutScene::EnableCamera)
        .Method("EnableCinematic", &EndCutScene::EnableCinematic)
        .Method("DisableCienmaticModeChild", &EndCutScene::DisableCienmaticModeChild)
        .Method("EnableGhostModeChild", &EndCutScene::EnableGhostModeChild)
        .Method("disableControl", &EndCutScene::disableControl);
}

void EndCutScene::OnEnable() {
    engine::Log::Info(Describe() + ": the chase starts");
    if (auto* gauge = scene().FindObjectOfType<WitchIndicatorManager>()) {
        if (engine::NavMeshAgent* agent = navAgent.Get()) gauge->Enemy = agent->gameObject();
    }
    // Replaces the player assigned in the scene data; without a PlayerController in the scene the
    // assigned one stays.
    if (auto* controller = scene().FindObjectOfType<PlayerController>()) player = controller->gameObject();
    // Set before the coroutine starts, because its loop tests the flag before the first step.
    shouldFollowPlayer = true;
    SetState(kRun);
    StartCoroutine(FollowPlayer());
}

engine::Task EndCutScene::FollowPlayer() {
    while (shouldFollowPlayer) {
        ChaseStep();
        co_await engine::WaitSeconds(kStepSeconds);
    }
    co_await engine::WaitSeconds(kStepSeconds);
}

void EndCutScene::ChaseStep() {
    engine::GameObject* target = player.Get();
    if (!target) return;
    const glm::vec3 playerAt = target->transform().position();
    engine::NavMeshAgent* agent = navAgent.Get();
    if (agent) {
        agent->SetSpeed(kChaseSpeed);
        // A disabled agent gets no destination, but the turn and the catch test below still run,
        // as they do with no agent at all.
        if (agent->enabled()) agent->SetDestination(playerAt);
    }
    engine::Transform& body = transform();
    glm::vec3 look = playerAt - body.position();
    look.y = 0.0f;
    // Height is dropped so the body stays upright. With the player straight above or below nothing
    // is left to give a direction, and the rotation is kept.
    if (glm::dot(look, look) > 0.0f) {
        body.SetRotation(engine::math::Slerp(body.rotation(), engine::math::LookRotation(look), time().DeltaTime()));
    }
    // Height counts here, unlike in the turn: a player 1.5 m away across the floor and 1.5 m up is
    // about 2.12 m off and is not caught.
    if (glm::distance(body.position(), playerAt) > kCatchDistance) return;

    engine::Log::Info(Describe() + ": caught the player");
    // Whether the catch counts is decided when the delay runs out, not here, as LevelFail tests
    // isDie only then.
    Invoke("LevelFail", kFailSeconds);
    // The zero holds only because shouldFollowPlayer is cleared below: another ChaseStep would set
    // kChaseSpeed again.
    if (agent) agent->SetSpeed(0.0f);
    SetAnimatorSpeed(kCaughtAnimatorSpeed);
    if (engine::GameObject* rig = scene().FindWithTag(Constant::TAG::PLAYER_CAM)) {
        TurnToward(*rig, rig->transform().position(), body.position(), kCameraTurnSeconds);
    }
    if (auto* controller = target->GetComponent<PlayerController>()) controller->StopMovementAndRotation();
    SetState(kAttack);
    shouldFollowPlayer = false;
}

void EndCutScene::LevelFail() {
    if (isDie) return;
    engine::Log::Info(Describe() + ": the catch fails the level");
    // Ends the slow motion that the catch put on the animator.
    SetAnimatorSpeed(1.0f);
    if (engine::NavMeshAgent* agent = navAgent.Get()) agent->SetEnabled(false);
    if (HUD* hud = ReactionSupport::Hud(*this)) {
        hud->ShowHitOverlay();
        hud->LevelFailed(kFailSeconds);
    }
}

void EndCutScene::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Weapon")) return;
    ShowDying();
}

void EndCutScene::ShowDying() {
    // Without this a second weapon collider would schedule the win, the camera and the effect
    // again.
    if (isDie) return;
    engine::Log::Info(Describe() + ": struck; the death scene starts");
    isDie = true;
    // The hit may land after a catch, with the animator still at 0.2; the death animation would
    // then play five times slower than the timers below expect.
    SetAnimatorSpeed(1.0f);
    if (HUD* hud = ReactionSupport::Hud(*this)) {
        ReactionSupport::SetShown(hud->ShowObjectivebtn, false);
        ReactionSupport::SetShown(hud->HUDITems, false);
        // Invoked on the HUD, since ShowLevelWin is its method and not one of this component.
        hud->Invoke("ShowLevelWin", kWinSeconds);
    }
    // Lets the coroutine end at its next test, so no later ChaseStep gives the agent its speed
    // back or catches the player.
    shouldFollowPlayer = false;
    if (engine::NavMeshAgent* agent = navAgent.Get()) agent->SetSpeed(0.0f);
    SetState(kGetHitAndCutDown);
    Invoke("EnableCamera", kCameraSeconds);
    Invoke("EnableCinematic", kCinematicSeconds);
}

void EndCutScene::EnableCamera() {
    engine::GameObject* body = player.Get();
    auto* controller = body ? body->GetComponent<PlayerController>() : nullptr;
    // The rig is reached through the player's controller; if a link is missing, nothing is
    // switched off and targetCamera is still shown.
    if (CameraFollowExample* rig = controller ? controller->myCameraFollowExample.Get() : nullptr) {
        rig->gameObject()->SetActive(false);
    }
    ReactionSupport::SetShown(targetCamera, true);
}

void EndCutScene::EnableCinematic() {
    // Without an effect the two later steps are not scheduled either, so the model stays and no
    // ghost appears.
    if (!particleEffect.Get()) return;
    ReactionSupport::SetShown(particleEffect, true);
    // Both constants count from the hit, but this runs kCinematicSeconds after it, so that share
    // is taken off: 10 - 2 = 8 s and 11 - 2 = 9 s from here.
    Invoke("DisableCienmaticModeChild", kModelGoneSeconds - kCinematicSeconds);
    Invoke("EnableGhostModeChild", kGhostSeconds - kCinematicSeconds);
}

void EndCutScene::DisableCienmaticModeChild() { ReactionSupport::SetShown(cinematicChild, false); }

void EndCutScene::EnableGhostModeChild() {
    // Hides the model once more, so it cannot stand beside the ghost even if the earlier step has
    // not run.
    ReactionSupport::SetShown(cinematicChild, false);
    engine::GameObject* ghost = ghostModeChild.Get();
    if (!ghost) return;
    // Turned before it is activated, so the ghost is already facing the camera when it appears.
    // Without a camera it keeps its own rotation.
    if (const engine::GameObject* camera = targetCamera.Get()) {
        glm::vec3 look = camera->transform().position() - ghost->transform().position();
        look.y = 0.0f;
        if (glm::dot(look, look) > 0.0f) ghost->transform().SetRotation(engine::math::LookRotation(look));
    }
    ghost->SetActive(true);
}

void EndCutScene::disableControl() {
    engine::GameObject* body = player.Get();
    Controller3DExample* movement = body ? body->GetComponent<Controller3DExample>() : nullptr;
    // Falls back to the scene's first match when the player is unset or carries no such component
    // on its own object.
    if (!movement) movement = scene().FindObjectOfType<Controller3DExample>();
    if (movement) movement->isActive = false;
}

void EndCutScene::SetState(int state) {
    if (engine::Animator* animator = animatorController.Get()) animator->SetInteger("State", state);
}

void EndCutScene::SetAnimatorSpeed(float speed) {
    if (engine::Animator* animator = animatorController.Get()) animator->speed = speed;
}

}  // namespace game
