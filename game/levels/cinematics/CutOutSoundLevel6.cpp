/*
 * Registers carSound and CarSoundPlay by name, so that scene data and an animation event can refer
 * to them, and plays that source on each call.
 */
#include "game/levels/cinematics/CutOutSoundLevel6.h"

#include "game/enemy/ReactionSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void CutOutSoundLevel6::Reflect(engine::TypeBuilder<CutOutSoundLevel6>& type) {
    type.Field("carSound", &CutOutSoundLevel6::carSound).Method("CarSoundPlay", &CutOutSoundLevel6::CarSoundPlay);
}

void CutOutSoundLevel6::CarSoundPlay() { ReactionSupport::Play(carSound); }

}  // namespace game
