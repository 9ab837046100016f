#pragma once

#include "game/enemy/EnemySoundCue.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// A one-shot cue that plays `enemyDetection` (the detection sound) the first time the player is within
// `distance` and in plain line while the enemy is not looking for the player.
class DetectionSound final : public EnemySoundCue {
public:
    static void Reflect(engine::TypeBuilder<DetectionSound>& type);

    DetectionSound();  // distance 7.0

    engine::Handle<engine::AudioSource> enemyDetection;

protected:
    [[nodiscard]] engine::AudioSource* CueSource() const override;
};

}  // namespace game
