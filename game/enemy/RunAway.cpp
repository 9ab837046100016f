/*
 * Swaps one sound for another: enabling stops the snoring at once and leaves the dialogue to a
 * delayed call, whose registered name must match the string in OnEnable.
 */
#include "game/enemy/RunAway.h"

#include "game/enemy/ReactionSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void RunAway::Reflect(engine::TypeBuilder<RunAway>& type) {
    type.Field("dialogue", &RunAway::dialogue)
        .Field("snoring", &RunAway::snoring)
        .Method("PlayDialogue", &RunAway::PlayDialogue);
}

void RunAway::OnEnable() {
    ReactionSupport::Stop(snoring);
    Invoke("PlayDialogue", kDialogueSeconds);
}

void RunAway::PlayDialogue() { ReactionSupport::Play(dialogue); }

}  // namespace game
