/*
 * Gives each of the enemy's voice lines a method without parameters that can be called by name.
 * They all go through Say, which swaps the clip on one shared source and plays it, so a new line
 * replaces the clip set by the one before. A missing source or an empty clip name turns the call
 * into a no-op.
 */
#include "game/environment/SituationSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void SituationSounds::Reflect(engine::TypeBuilder<SituationSounds>& type) {
    // Clip and call differ only in the case of the first letter: pinReaction holds the clip name,
    // PinReaction plays it. Data refers to these strings, so they must stay the same even if a C++
    // member is renamed.
    type.Field("mAudioSource", &SituationSounds::mAudioSource)
        .Field("pinReaction", &SituationSounds::pinReaction)
        .Field("shoutBeforeLeave", &SituationSounds::shoutBeforeLeave)
        .Field("shoutInFear", &SituationSounds::shoutInFear)
        .Field("snoring", &SituationSounds::snoring)
        .Field("missTScreem", &SituationSounds::missTScreem)
        .Field("animalTrap", &SituationSounds::animalTrap)
        .Field("animalTrapAfter", &SituationSounds::animalTrapAfter)
        .Field("mouseTrap", &SituationSounds::mouseTrap)
        .Field("mouseTrapAfter", &SituationSounds::mouseTrapAfter)
        .Method("PinReaction", &SituationSounds::PinReaction)
        .Method("ShoutBeforeLeave", &SituationSounds::ShoutBeforeLeave)
        .Method("ShoutInFear", &SituationSounds::ShoutInFear)
        .Method("Snoring", &SituationSounds::Snoring)
        .Method("MissTScreem", &SituationSounds::MissTScreem)
        .Method("AnimalTrap", &SituationSounds::AnimalTrap)
        .Method("AnimalTrapAfter", &SituationSounds::AnimalTrapAfter)
        .Method("MouseTrap", &SituationSounds::MouseTrap)
        .Method("MouseTrapAfter", &SituationSounds::MouseTrapAfter);
}

void SituationSounds::Say(std::string_view clip) {
    engine::AudioSource* source = mAudioSource.Get();
    // Checked before the source is touched, so a line without a clip leaves the source's current
    // clip as it is.
    if (!source || clip.empty()) return;
    // The clip has to be set before Play, or the source would start the previous line.
    source->SetClipName(clip);
    source->Play();
}

// The wrappers read their field at call time, so a clip name changed while the game runs is used
// from the next call on.
void SituationSounds::PinReaction() { Say(pinReaction); }
void SituationSounds::ShoutBeforeLeave() { Say(shoutBeforeLeave); }
void SituationSounds::ShoutInFear() { Say(shoutInFear); }
void SituationSounds::Snoring() { Say(snoring); }
void SituationSounds::MissTScreem() { Say(missTScreem); }
void SituationSounds::AnimalTrap() { Say(animalTrap); }
void SituationSounds::AnimalTrapAfter() { Say(animalTrapAfter); }
void SituationSounds::MouseTrap() { Say(mouseTrap); }
void SituationSounds::MouseTrapAfter() { Say(mouseTrapAfter); }

}  // namespace game
