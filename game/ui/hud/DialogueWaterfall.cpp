/*
 * Plays one voice line after a fixed delay, with Enable scheduling PlayDialogue by name.
 */
#include "game/ui/hud/DialogueWaterfall.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"

namespace game {

namespace {
// Reflect and Invoke share this constant, so the registered name and the scheduled name cannot
// drift apart.
constexpr const char* kPlayMethod = "PlayDialogue";
constexpr float kDelaySeconds = 1.0f;
}  // namespace

void DialogueWaterfall::Reflect(engine::TypeBuilder<DialogueWaterfall>& type) {
    type.Field("waterDialogue", &DialogueWaterfall::waterDialogue)
        .Method("Enable", &DialogueWaterfall::Enable)
        .Method(kPlayMethod, &DialogueWaterfall::PlayDialogue);
}

void DialogueWaterfall::Enable() { Invoke(kPlayMethod, kDelaySeconds); }

void DialogueWaterfall::PlayDialogue() {
    if (engine::AudioSource* source = waterDialogue.Get()) source->Play();
}

}  // namespace game
