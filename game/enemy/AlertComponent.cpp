#include "game/enemy/AlertComponent.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameStatics.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace game {

bool AlertComponent::hidePlayer = false;

namespace {

[[maybe_unused]] const bool kResetRegistered = [] {
    engine::GameStatics::RegisterReset([] { AlertComponent::hidePlayer = false; });
    return true;
}();

}  // namespace

void AlertComponent::Reflect(engine::TypeBuilder<AlertComponent>& type) {
    type.Field("foundPlayer", &AlertComponent::foundPlayer)
        .Field("chaseSound", &AlertComponent::chaseSound)
        .Field("detectionSound", &AlertComponent::detectionSound)
        .Method("StartLookingForTarget", &AlertComponent::StartLookingForTarget)
        .Method("StopLookingForTarget", &AlertComponent::StopLookingForTarget);
}

void AlertComponent::Start() {
    // Each level starts with the player out of hiding.
    hidePlayer = false;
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

}  // namespace game
