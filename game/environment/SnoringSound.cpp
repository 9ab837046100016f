/*
 * Switches on a separate object after a delay that is begun in Start, so later enables do not
 * begin it again.
 */
#include "game/environment/SnoringSound.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void SnoringSound::Reflect(engine::TypeBuilder<SnoringSound>& type) {
    // EnableSnoring must stay registered under the string that Start passes to Invoke.
    type.Field("snoring", &SnoringSound::snoring)
        .Field("time", &SnoringSound::time)
        .Method("EnableSnoring", &SnoringSound::EnableSnoring);
}

void SnoringSound::Start() { Invoke("EnableSnoring", time); }

void SnoringSound::EnableSnoring() {
    if (engine::GameObject* snore = snoring.Get()) snore->SetActive(true);
}

}  // namespace game
