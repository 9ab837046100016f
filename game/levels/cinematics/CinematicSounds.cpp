/*
 * Registers workingAudio and WorkingSound by name, so that scene data and an animation event can
 * refer to them, and plays that source on each call.
 */
#include "game/levels/cinematics/CinematicSounds.h"

#include "game/enemy/ReactionSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void CinematicSounds::Reflect(engine::TypeBuilder<CinematicSounds>& type) {
    type.Field("workingAudio", &CinematicSounds::workingAudio).Method("WorkingSound", &CinematicSounds::WorkingSound);
}

void CinematicSounds::WorkingSound() { ReactionSupport::Play(workingAudio); }

}  // namespace game
