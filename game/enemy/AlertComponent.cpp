/*
 * Holds the switch that says whether the enemy looks for the player and applies the side effects
 * of each change. The switch is stored inverted: foundPlayer false means looking. Start gathers
 * the scene references, then waypoint arrivals and detection switches call StartLookingForTarget
 * or StopLookingForTarget, while Alert turns looking off and passes the target on to the
 * NeighbourController. Handles are resolved and checked at each use, so an unset sound, cue or
 * controller just drops that effect.
 */
#include "game/enemy/AlertComponent.h"

#include "game/core/Constant.h"
#include "game/core/SoundManager.h"
#include "game/enemy/NeighbourController.h"
#include "game/ui/hud/HUD.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameStatics.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"

namespace game {

bool AlertComponent::hidePlayer = false;

namespace {

// Runs during static initialisation to register the reset; the constant exists only to force that
// call. The static flag is not tied to one component or scene, so it needs clearing from outside.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::GameStatics::RegisterReset([] { AlertComponent::hidePlayer = false; });
    return true;
}();

}  // namespace

void AlertComponent::Reflect(engine::TypeBuilder<AlertComponent>& type) {
    type.Field("target", &AlertComponent::target)
        .Field("NController", &AlertComponent::NController)
        .Field("distance", &AlertComponent::distance)
        .Field("foundPlayer", &AlertComponent::foundPlayer)
        .Field("footSteps", &AlertComponent::footSteps)
        .Field("chaseSound", &AlertComponent::chaseSound)
        .Field("detectionSound", &AlertComponent::detectionSound)
        .Method("StartLookingForTarget", &AlertComponent::StartLookingForTarget)
        .Method("StopLookingForTarget", &AlertComponent::StopLookingForTarget)
        .Method("PlayChaseSound", &AlertComponent::PlayChaseSound)
        .Method("playFootStepSound", &AlertComponent::playFootStepSound);
}

void AlertComponent::Start() {
    // Each level starts with the player out of hiding.
    hidePlayer = false;
    target = scene().FindWithTag(Constant::TAG::PLAYER);
    soundManager = scene().FindObjectOfType<SoundManager>();
    if (engine::GameObject* hud = scene().FindWithTag(Constant::TAG::HUD)) mHUD = hud->GetComponent<HUD>();
    // The alert object sits under the enemy; a scene that leaves the field empty still chases.
    if (!NController) NController = gameObject()->GetComponentInParent<NeighbourController>();
}

void AlertComponent::StartLookingForTarget() {
    engine::Log::Info("Startttt");
    foundPlayer = false;
    if (auto* music = chaseSound.Get()) music->Stop();
}

void AlertComponent::StopLookingForTarget() {
    engine::Log::Info("Stopppp");
    foundPlayer = true;
    if (auto* music = chaseSound.Get()) music->Stop();
    if (auto* cue = detectionSound.Get()) cue->SetActive(false);
}

void AlertComponent::Alert(engine::GameObject* pTarget) {
    // The frozen camera and the muted player stay that way after this method returns;
    // StartLookingForTarget and StopLookingForTarget restore neither.
    if (engine::GameObject* camera = scene().FindWithTag("MainCamera")) {
        if (auto* bob = camera->GetComponent<engine::Animator>()) bob->speed = 0.0f;
    }
    // Set before the controller is called, so code reached from there already sees
    // isLookingForTarget() return false.
    foundPlayer = true;
    if (engine::GameObject* player = scene().FindWithTag(Constant::TAG::PLAYER)) {
        if (auto* voice = player->GetComponent<engine::AudioSource>()) voice->SetVolume(0.0f);
    }
    if (auto* cue = detectionSound.Get()) cue->SetActive(true);
    if (NeighbourController* controller = NController.Get()) controller->Alert(pTarget);
}

void AlertComponent::PlayChaseSound() {
    if (auto* music = chaseSound.Get()) music->Play();
}

void AlertComponent::playFootStepSound() {
    if (auto* steps = footSteps.Get()) steps->Play();
}

}  // namespace game
