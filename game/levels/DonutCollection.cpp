/*
 * Extends the ordinary interaction with a delayed voice line, queued by the name registered in
 * Reflect.
 */
#include "game/levels/DonutCollection.h"

#include "game/enemy/ReactionSupport.h"

#include "engine/core/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void DonutCollection::Reflect(engine::TypeBuilder<DonutCollection>& type) {
    type.Base<Interactable>()
        .Field("assistantDialogue", &DonutCollection::assistantDialogue)
        .Method("PlayDialogue", &DonutCollection::PlayDialogue);
}

void DonutCollection::onInteraction() {
    // The base handling runs first, so the line is added to the normal interaction and does not
    // replace it.
    Interactable::onInteraction();
    Invoke("PlayDialogue", kDialogueSeconds);
}

void DonutCollection::PlayDialogue() {
    engine::Log::Info(Describe() + ": the butler speaks up");
    ReactionSupport::Play(assistantDialogue);
}

}  // namespace game
