/*
 * Lets a caller that knows only a registered name start the sound source on the same object.
 */
#include "game/environment/SoundEvent.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void SoundEvent::Reflect(engine::TypeBuilder<SoundEvent>& type) {
    type.Method("waterSplashSound", &SoundEvent::waterSplashSound);
}

void SoundEvent::waterSplashSound() {
    // Looked up on each call; an object without a source stays silent.
    if (auto* source = gameObject()->GetComponent<engine::AudioSource>()) source->Play();
}

}  // namespace game
