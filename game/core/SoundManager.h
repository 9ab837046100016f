#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
class TypeRegistry;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Plays the game's short sound effects by identifier. One effect at a time: every clip effect
// goes through efxSource, so a new one cuts off the one playing; the footstep has its own source
// and can overlap. The object's root survives scene loads (set when the manager is created).
//
// Clips are named by text fields (a clip name of the engine's clip library, e.g. a file stem
// under content/sounds); an empty name plays silence.
class SoundManager final : public engine::Component {
public:
    enum class SoundEfect : int {
        CLICK = 0,
        FOOTSTEP = 1,
        DOOR_OPEN = 2,
        SCREAM = 3,
        OPEN_DOOR = 4,
        CLOSE_DOOR = 5,
        HIDE = 6,
        UNHIDE = 7,
        GRAVE_SOUND = 8,
        CARD_COLLECTION = 9,
        DOOR_LOCK = 10,
        RUNNING = 11,
        BREATH = 12,
        UNLOCKING_WITH_KEY = 13,
        STUN_GUN = 14,
        MISST_PIN_REACTION = 15,
        BEEPER = 16,
        MAIN_GATE = 17,
    };

    static void Reflect(engine::TypeBuilder<SoundManager>& type);
    // Registers the enum "SoundEfect".
    static void RegisterEnums(engine::TypeRegistry& registry);

    engine::Handle<engine::AudioSource> efxSource;
    engine::Handle<engine::AudioSource> FootStepSound;
    float lowPitchRange = 0.95f;
    float highPitchRange = 1.05f;

    std::string buttonClick;
    std::string FOOTSTEP;  // not played by any operation
    std::string DOOR_OPEN;
    std::string SCREAM;
    std::string OPEN_DOOR;
    std::string CLOSE_DOOR;
    std::string HIDE;
    std::string UNHIDE;
    std::string GRAVESOUND;
    std::string CARDCOLLECTION;
    std::string DOORLOCK;
    std::string RUNNING;
    std::string NEARNEIGHBOUR;  // not played by any operation
    std::string UNLOCKINGWITHKEY;
    std::string STUNGUN;
    std::string MISSTPIN;
    std::string BEEPER;
    std::string MAIN_GATE;

    // Marks the object's root to survive scene loads.
    void Awake() override;

    // The effect's clip on efxSource (FOOTSTEP: the footstep source; BREATH and values outside
    // the list: nothing).
    void PlaySound(SoundEfect sound);
    // RUNNING: stops the first sound source on this object; anything else does nothing.
    void StopSound(SoundEfect sound);
    // Puts the clip on efxSource and plays it from the start, cutting off the effect playing.
    void PlaySingle(std::string_view clip);
    void PlaySingle(engine::AudioSource& source);
    void StopSingle(engine::AudioSource& source);
    void PlayFootstep();
    // One of CLIPS at random at a random pitch within [lowPitchRange, highPitchRange], on
    // efxSource; nothing for an empty list.
    void RandomizeSfx(const std::vector<std::string>& clips);

private:
    [[nodiscard]] const std::string* ClipOf(SoundEfect sound) const;
};

}  // namespace game
