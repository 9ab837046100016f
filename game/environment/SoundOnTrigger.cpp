/*
 * Answers an enemy's entry with a delayed sound; the delay goes through Invoke, so PlaySound must
 * stay registered under that name.
 */
#include "game/environment/SoundOnTrigger.h"

#include "game/core/Constant.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void SoundOnTrigger::Reflect(engine::TypeBuilder<SoundOnTrigger>& type) {
    type.Field("welldoneSound", &SoundOnTrigger::welldoneSound).Method("PlaySound", &SoundOnTrigger::PlaySound);
}

void SoundOnTrigger::OnTriggerEnter(engine::Collider& other) {
    // Repeats are not filtered here: every enemy entry makes its own Invoke call.
    if (other.CompareTag(Constant::TAG::ENEMY)) Invoke("PlaySound", 0.5f);
}

void SoundOnTrigger::PlaySound() {
    if (engine::AudioSource* sound = welldoneSound.Get()) sound->Play();
}

}  // namespace game
