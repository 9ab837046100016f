/*
 * Stages a drive as a short cinematic on top of the inherited walk. OnEnable starts the walk and
 * Start hides the controls; PerformAction then reveals the dad, swings the camera focus to him and
 * queues the two closing steps, the last of which gives the controls back. The steps are linked
 * only by delayed calls by name, so the delay constants alone decide their order.
 */
#include "game/enemy/TractorWayPointMovement.h"

#include "game/enemy/ReactionSupport.h"
#include "game/ui/hud/HUD.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {
constexpr float kDialogueDelay = 1.5f;
constexpr float kTractorSoundDelay = 1.0f;
constexpr float kFocusSeconds = 1.0f;
// kResetAt and kEndAt both count from PerformAction, not from each other. The focus starts back at
// 5 s, the controls return at 6 s, and the 3 s move back ends at 8 s.
constexpr float kResetAt = 5.0f;
constexpr float kResetSeconds = 3.0f;
constexpr float kEndAt = 6.0f;
}  // namespace

void TractorWayPointMovement::Reflect(engine::TypeBuilder<TractorWayPointMovement>& type) {
    type.Base<GenericWayPointMovement>()
        .Field("SonDialogue", &TractorWayPointMovement::SonDialogue)
        .Field("tractorSound", &TractorWayPointMovement::tractorSound)
        .Field("myDad", &TractorWayPointMovement::myDad)
        .Field("camFocusPoint", &TractorWayPointMovement::camFocusPoint)
        .Field("myDadFocusPoint", &TractorWayPointMovement::myDadFocusPoint)
        .Field("cameraResetPoint", &TractorWayPointMovement::cameraResetPoint)
        .Field("LevelParts", &TractorWayPointMovement::LevelParts)
        .Field("Cinematic", &TractorWayPointMovement::Cinematic)
        .Method("PlaySonDialogue", &TractorWayPointMovement::PlaySonDialogue)
        .Method("PlayTractorSound", &TractorWayPointMovement::PlayTractorSound)
        .Method("ResetCamera", &TractorWayPointMovement::ResetCamera)
        .Method("EndDrive", &TractorWayPointMovement::EndDrive);
}

void TractorWayPointMovement::OnEnable() {
    StartWalk();
    Invoke("PlaySonDialogue", kDialogueDelay);
}

void TractorWayPointMovement::Start() {
    if (tractorSound.Get()) Invoke("PlayTractorSound", kTractorSoundDelay);
    ShowControls(false);
}

void TractorWayPointMovement::PerformAction() {
    ReactionSupport::SetShown(myDad, true);
    engine::GameObject* focus = camFocusPoint.Get();
    // The goal is the focus point's position at this moment. If either object is missing the swing
    // is skipped, but the closing steps below are still queued, so the controls come back anyway.
    if (const engine::GameObject* dad = myDadFocusPoint.Get(); focus && dad)
        engine::Tweens::MoveTo(*focus, dad->transform().position(), kFocusSeconds);
    Invoke("ResetCamera", kResetAt);
    Invoke("EndDrive", kEndAt);
}

void TractorWayPointMovement::PlaySonDialogue() { ReactionSupport::Play(SonDialogue); }

void TractorWayPointMovement::PlayTractorSound() { ReactionSupport::Play(tractorSound); }

void TractorWayPointMovement::ResetCamera() {
    engine::GameObject* focus = camFocusPoint.Get();
    if (const engine::GameObject* reset = cameraResetPoint.Get(); focus && reset)
        engine::Tweens::MoveTo(*focus, reset->transform().position(), kResetSeconds);
}

void TractorWayPointMovement::EndDrive() {
    ShowControls(true);
    ReactionSupport::SetShown(LevelParts, true);
    ReactionSupport::SetShown(Cinematic, false);
}

// Hiding and showing share this one list, so that whatever Start hides EndDrive also brings back.
// Without a HUD it does nothing.
void TractorWayPointMovement::ShowControls(bool shown) {
    HUD* hud = ReactionSupport::Hud(*this);
    if (!hud) return;
    ReactionSupport::SetShown(hud->joyStickControl, shown);
    ReactionSupport::SetShown(hud->ShowObjectivebtn, shown);
    ReactionSupport::SetShown(hud->HUDITems, shown);
    ReactionSupport::SetShown(hud->Hintbar, shown);
}

}  // namespace game
