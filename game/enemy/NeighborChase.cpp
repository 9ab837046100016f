/*
 * Supplies the chase sound and its range to the shared cue logic of EnemySoundCue.
 */
#include "game/enemy/NeighborChase.h"

#include "game/enemy/AlertComponent.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"

namespace game {

// `distance` is inherited, so its value for this cue is assigned here.
NeighborChase::NeighborChase() { distance = 6.5f; }

void NeighborChase::Reflect(engine::TypeBuilder<NeighborChase>& type) {
    ReflectCue(type);
    type.Field("enemyChase", &NeighborChase::enemyChase);
}

engine::AudioSource* NeighborChase::CueSource() const { return enemyChase.Get(); }

}  // namespace game
