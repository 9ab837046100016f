#include "game/environment/PlayAudioWithDelay.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void PlayAudioWithDelay::Reflect(engine::TypeBuilder<PlayAudioWithDelay>& type) {
    type.Field("audioToPlay", &PlayAudioWithDelay::audioToPlay)
        .Field("audioEnableTime", &PlayAudioWithDelay::audioEnableTime)
        .Method("PlayDelayedAudio", &PlayAudioWithDelay::PlayDelayedAudio);
}

void PlayAudioWithDelay::OnEnable() { Invoke("PlayDelayedAudio", audioEnableTime); }

void PlayAudioWithDelay::PlayDelayedAudio() {
    if (engine::AudioSource* audio = audioToPlay.Get()) audio->Play();
}

}  // namespace game
