/*
 * Plays a timed bathroom scene as a chain of delayed calls. StartScene takes the view and HUD away
 * from the player and schedules StartWalking, which sends the child off. PerformAction ends the
 * walk and schedules the last two steps, and EndScene gives the view back. The closing cinematic
 * runs on its own timer, apart from this chain.
 */
#include "game/enemy/ChildinBathroom.h"

#include "game/core/Constant.h"
#include "game/core/LevelSpawner.h"
#include "game/enemy/ReactionSupport.h"
#include "game/ui/hud/HUD.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"

namespace game {

namespace {
// Each delay counts from the step that schedules it: walking starts 2 + 3.5 = 5.5 s after
// enabling, while kTargetAfter and kEndAfter both count from arrival.
constexpr float kSceneStart = 2.0f;
constexpr float kWalkAfter = 3.5f;
constexpr float kEndCinematicAt = 20.0f;
constexpr float kTargetAfter = 2.0f;
constexpr float kEndAfter = 4.0f;
constexpr int kAngerState = 15;
constexpr int kWalkState = 2;
constexpr int kArrivedState = 18;
}  // namespace

// The delayed steps are invoked by name, so the strings registered here must match those passed to
// Invoke.
void ChildinBathroom::Reflect(engine::TypeBuilder<ChildinBathroom>& type) {
    type.Base<GenericWayPointMovement>()
        .Field("childAnimator", &ChildinBathroom::childAnimator)
        .Field("angerSound", &ChildinBathroom::angerSound)
        .Field("particleEffect", &ChildinBathroom::particleEffect)
        .Field("targetObject", &ChildinBathroom::targetObject)
        .Field("targetObject2", &ChildinBathroom::targetObject2)
        .Field("endCinematic", &ChildinBathroom::endCinematic)
        .Method("StartScene", &ChildinBathroom::StartScene)
        .Method("StartWalking", &ChildinBathroom::StartWalking)
        .Method("ShowTarget", &ChildinBathroom::ShowTarget)
        .Method("EndScene", &ChildinBathroom::EndScene)
        .Method("ShowEndCinematic", &ChildinBathroom::ShowEndCinematic);
}

// The second timer does not wait for the walk, so the cinematic appears at 20 s even if the child
// has not arrived.
void ChildinBathroom::OnEnable() {
    Invoke("StartScene", kSceneStart);
    Invoke("ShowEndCinematic", kEndCinematicAt);
}

void ChildinBathroom::StartScene() {
    ShowHudParts(false);
    if (engine::GameObject* camera = gameObject()->GetChild(0)) camera->SetActive(true);
    // The spawner's own references come first; the tag search is the fallback when there is no
    // spawner or its handle is empty.
    const LevelSpawner* spawner = scene().FindObjectOfType<LevelSpawner>();
    engine::GameObject* rig = spawner ? spawner->playerCam.Get() : nullptr;
    if (!rig) rig = scene().FindWithTag(Constant::TAG::PLAYER_CAM);
    if (rig) {
        // The rig is remembered here so that EndScene can show this same object again without
        // searching for it. The enemy is not remembered, and EndScene does not show it.
        hiddenRig_ = rig;
        rig->SetActive(false);
    }
    engine::GameObject* enemy = spawner ? spawner->scaryChild.Get() : nullptr;
    if (!enemy) enemy = scene().FindWithTag(Constant::TAG::ENEMY);
    if (enemy) enemy->SetActive(false);
    SetState(kAngerState);
    ReactionSupport::Play(angerSound);
    Invoke("StartWalking", kWalkAfter);
}

void ChildinBathroom::StartWalking() {
    ReactionSupport::SetShown(particleEffect, true);
    StartWalk();
    SetState(kWalkState);
}

// The arrival step: setting the speed to 0 holds the child in place while the two delayed calls
// run.
void ChildinBathroom::PerformAction() {
    if (engine::NavMeshAgent* agent = navAgent.Get()) agent->SetSpeed(0.0f);
    SetState(kArrivedState);
    Invoke("ShowTarget", kTargetAfter);
    Invoke("EndScene", kEndAfter);
}

void ChildinBathroom::ShowTarget() { ReactionSupport::SetShown(targetObject, true); }

void ChildinBathroom::EndScene() {
    ShowHudParts(true);
    // Child 0 is the camera StartScene switched on, so it must go off as the player's rig returns.
    // A missing child is skipped.
    for (int i = 0; i < 2; ++i)
        if (engine::GameObject* child = gameObject()->GetChild(i)) child->SetActive(false);
    ReactionSupport::SetShown(hiddenRig_, true);
    ReactionSupport::SetShown(targetObject2, true);
}

void ChildinBathroom::ShowEndCinematic() { ReactionSupport::SetShown(endCinematic, true); }

void ChildinBathroom::SetState(int state) {
    if (auto* animator = childAnimator.Get()) animator->SetInteger("State", state);
}

// Without a HUD this does nothing, and the rest of the scene still runs.
void ChildinBathroom::ShowHudParts(bool shown) {
    HUD* hud = ReactionSupport::Hud(*this);
    if (!hud) return;
    ReactionSupport::SetShown(hud->ShowObjectivebtn, shown);
    ReactionSupport::SetShown(hud->HUDITems, shown);
}

}  // namespace game
