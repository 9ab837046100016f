/*
 * Supplies the sound for the ActionOnVisible base: PerformAction plays the linked source on each
 * call, with no once-only guard of its own.
 */
#include "game/levels/OnVisibleApple.h"

#include "game/enemy/ReactionSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void OnVisibleApple::Reflect(engine::TypeBuilder<OnVisibleApple>& type) {
    type.Base<ActionOnVisible>().Field("audio", &OnVisibleApple::audio);
}

void OnVisibleApple::PerformAction() { ReactionSupport::Play(audio); }

}  // namespace game
