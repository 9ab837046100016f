/*
 * Plays the game's sound effects by turning a SoundEfect value into a clip name held in a field.
 * PlaySound asks ClipOf for the name and hands it to PlaySingle, which loads it into efxSource and
 * starts it. These effects share that one source, so a new one replaces whatever it is playing.
 * Footsteps take a separate path through FootStepSound and can therefore overlap with other
 * effects. Awake keeps the object alive across scene loads.
 */
#include "game/core/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void SoundManager::Reflect(engine::TypeBuilder<SoundManager>& type) {
    // Sources, pitch limits and clip names are all registered as fields, so sounds can be changed
    // in content without touching the code.
    type.Field("efxSource", &SoundManager::efxSource)
        .Field("FootStepSound", &SoundManager::FootStepSound)
        .Field("lowPitchRange", &SoundManager::lowPitchRange)
        .Field("highPitchRange", &SoundManager::highPitchRange)
        .Field("buttonClick", &SoundManager::buttonClick)
        .Field("FOOTSTEP", &SoundManager::FOOTSTEP)
        .Field("DOOR_OPEN", &SoundManager::DOOR_OPEN)
        .Field("SCREAM", &SoundManager::SCREAM)
        .Field("OPEN_DOOR", &SoundManager::OPEN_DOOR)
        .Field("CLOSE_DOOR", &SoundManager::CLOSE_DOOR)
        .Field("HIDE", &SoundManager::HIDE)
        .Field("UNHIDE", &SoundManager::UNHIDE)
        .Field("GRAVESOUND", &SoundManager::GRAVESOUND)
        .Field("CARDCOLLECTION", &SoundManager::CARDCOLLECTION)
        .Field("DOORLOCK", &SoundManager::DOORLOCK)
        .Field("RUNNING", &SoundManager::RUNNING)
        .Field("NEARNEIGHBOUR", &SoundManager::NEARNEIGHBOUR)
        .Field("UNLOCKINGWITHKEY", &SoundManager::UNLOCKINGWITHKEY)
        .Field("STUNGUN", &SoundManager::STUNGUN)
        .Field("MISSTPIN", &SoundManager::MISSTPIN)
        .Field("BEEPER", &SoundManager::BEEPER)
        .Field("MAIN_GATE", &SoundManager::MAIN_GATE)
        .Method("PlayFootstep", &SoundManager::PlayFootstep);
}

// Ties each enumerator's name to a number by hand. A new sound needs an entry here as well as a
// case in ClipOf, and renumbering would change what already stored numbers mean.
void SoundManager::RegisterEnums(engine::TypeRegistry& registry) {
    registry.AddEnum<SoundEfect>("SoundEfect", {{"CLICK", 0},
                                                {"FOOTSTEP", 1},
                                                {"DOOR_OPEN", 2},
                                                {"SCREAM", 3},
                                                {"OPEN_DOOR", 4},
                                                {"CLOSE_DOOR", 5},
                                                {"HIDE", 6},
                                                {"UNHIDE", 7},
                                                {"GRAVE_SOUND", 8},
                                                {"CARD_COLLECTION", 9},
                                                {"DOOR_LOCK", 10},
                                                {"RUNNING", 11},
                                                {"BREATH", 12},
                                                {"UNLOCKING_WITH_KEY", 13},
                                                {"STUN_GUN", 14},
                                                {"MISST_PIN_REACTION", 15},
                                                {"BEEPER", 16},
                                                {"MAIN_GATE", 17}});
}

// Climbs to the topmost parent and marks that one, because destroying a parent on a scene change
// would take this object with it. If the manager sits under A, which sits under B, then B is
// marked, and everything else below B stays too.
void SoundManager::Awake() {
    engine::GameObject* root = gameObject();
    while (root->parent()) root = root->parent();
    root->SetSurvivesSceneLoad(true);
}

// Returns a pointer to the field itself, not a copy, so it is valid only as long as this
// component. Null means the sound has no clip to play through efxSource.
const std::string* SoundManager::ClipOf(SoundEfect sound) const {
    // There is no default label, so compilers that check switches over enums can report an
    // enumerator without a case.
    switch (sound) {
        case SoundEfect::CLICK: return &buttonClick;
        case SoundEfect::DOOR_OPEN: return &DOOR_OPEN;
        case SoundEfect::SCREAM: return &SCREAM;
        case SoundEfect::OPEN_DOOR: return &OPEN_DOOR;
        case SoundEfect::CLOSE_DOOR: return &CLOSE_DOOR;
        case SoundEfect::HIDE: return &HIDE;
        case SoundEfect::UNHIDE: return &UNHIDE;
        case SoundEfect::GRAVE_SOUND: return &GRAVESOUND;
        case SoundEfect::CARD_COLLECTION: return &CARDCOLLECTION;
        case SoundEfect::DOOR_LOCK: return &DOORLOCK;
        case SoundEfect::RUNNING: return &RUNNING;
        case SoundEfect::UNLOCKING_WITH_KEY: return &UNLOCKINGWITHKEY;
        case SoundEfect::STUN_GUN: return &STUNGUN;
        case SoundEfect::MISST_PIN_REACTION: return &MISSTPIN;
        case SoundEfect::BEEPER: return &BEEPER;
        case SoundEfect::MAIN_GATE: return &MAIN_GATE;
        // Footsteps have no clip to look up here because PlaySound sends them to PlayFootstep
        // before calling this method.
        case SoundEfect::FOOTSTEP:
        case SoundEfect::BREATH: return nullptr;
    }
    return nullptr;  // a value outside the list
}

void SoundManager::PlaySound(SoundEfect sound) {
    // Must come before the lookup: ClipOf returns null for FOOTSTEP, and the sound would otherwise
    // be dropped.
    if (sound == SoundEfect::FOOTSTEP) {
        PlayFootstep();
        return;
    }
    // Null and empty differ here. A null pointer leaves the source untouched, while a clip field
    // that is set but empty still reaches PlaySingle and cuts off the current sound.
    if (const std::string* clip = ClipOf(sound)) PlaySingle(*clip);
}

void SoundManager::StopSound(SoundEfect sound) {
    // Only RUNNING can be stopped this way; a request for any other sound is ignored.
    if (sound != SoundEfect::RUNNING) return;
    if (auto* source = gameObject()->GetComponent<engine::AudioSource>()) source->Stop();
}

void SoundManager::PlaySingle(std::string_view clip) {
    auto* source = efxSource.Get();
    // The missing source is logged with the clip name, so a silent effect can be traced back to
    // the unassigned field.
    if (!source) {
        engine::Log::Warning(Describe() + ": no efxSource to play '" + std::string(clip) + "' on");
        return;
    }
    // Assigning the clip stops what the source plays, so an empty clip leaves silence.
    source->SetClipName(clip);
    source->Play();
}

// Plays the caller's own source with the clip it already has, leaving efxSource and its current
// sound alone.
void SoundManager::PlaySingle(engine::AudioSource& source) { source.Play(); }

void SoundManager::StopSingle(engine::AudioSource& source) { source.Stop(); }

void SoundManager::PlayFootstep() {
    // Restarts whatever clip the footstep source is set up with; an unassigned source is skipped
    // without a warning.
    if (auto* source = FootStepSound.Get()) source->Play();
}

void SoundManager::RandomizeSfx(const std::vector<std::string>& clips) {
    // Guards the index below: with an empty list there is no valid element to pick.
    if (clips.empty()) return;
    // The upper bound has to be exclusive for this to be a valid index: three clips must give 0, 1
    // or 2.
    const int index = engine::Random::Range(0, static_cast<int>(clips.size()));
    const float pitch = engine::Random::Range(lowPitchRange, highPitchRange);
    // The pitch is set before PlaySingle starts the clip, so it applies from the first moment. A
    // missing source is passed over here because PlaySingle logs it.
    if (auto* source = efxSource.Get()) source->SetPitch(pitch);
    PlaySingle(clips[static_cast<std::size_t>(index)]);
}

}  // namespace game
