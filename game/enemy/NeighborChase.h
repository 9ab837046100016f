#pragma once

#include "game/enemy/EnemySoundCue.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// A one-shot cue that plays `enemyChase` (the chase sound) the first time the player is within
// `distance` and in plain line while the enemy is not looking for the player.
class NeighborChase final : public EnemySoundCue {
public:
    static void Reflect(engine::TypeBuilder<NeighborChase>& type);

    NeighborChase();  // distance 6.5

    engine::Handle<engine::AudioSource> enemyChase;

protected:
    [[nodiscard]] engine::AudioSource* CueSource() const override;
};

}  // namespace game
