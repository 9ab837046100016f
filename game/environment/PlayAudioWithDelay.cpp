/*
 * Schedules a sound on each enable; the wait ends in a method that is called by its registered
 * name.
 */
#include "game/environment/PlayAudioWithDelay.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void PlayAudioWithDelay::Reflect(engine::TypeBuilder<PlayAudioWithDelay>& type) {
    // The method name registered here is the string OnEnable gives to Invoke; change the two
    // together.
    type.Field("audioToPlay", &PlayAudioWithDelay::audioToPlay)
        .Field("audioEnableTime", &PlayAudioWithDelay::audioEnableTime)
        .Method("PlayDelayedAudio", &PlayAudioWithDelay::PlayDelayedAudio);
}

void PlayAudioWithDelay::OnEnable() { Invoke("PlayDelayedAudio", audioEnableTime); }

void PlayAudioWithDelay::PlayDelayedAudio() {
    engine::AudioSource* audio = audioToPlay.Get();
    // The handle is resolved after the delay, so a source that is unset or gone by then means
    // neither sound nor log line.
    if (!audio) return;
    audio->Play();
    engine::Log::Info(Describe() + ": " + audio->gameObject()->name() + " plays");
}

}  // namespace game
