/*
 * Supplies the range and the sound source; EnemySoundCue does the listening.
 */
#include "game/enemy/DetectionSound.h"

#include "game/enemy/AlertComponent.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"

namespace game {

// Needed because the base default is 0, and no distance is below 0, so the cue would never play.
DetectionSound::DetectionSound() { distance = 7.0f; }

void DetectionSound::Reflect(engine::TypeBuilder<DetectionSound>& type) {
    ReflectCue(type);
    type.Field("enemyDetection", &DetectionSound::enemyDetection);
}

engine::AudioSource* DetectionSound::CueSource() const { return enemyDetection.Get(); }

}  // namespace game
