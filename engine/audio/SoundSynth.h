#pragma once

#include "engine/audio/AudioClip.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SynthWave { Sine, Square, Triangle, Saw, Noise };

// Loudness shape of one voice over its own time, in seconds: rises over `attack`, falls to the
// `sustain` level (0..1) over `decay`, holds, and fades out over the voice's last `release`.
struct SynthEnvelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.0f;
    float release = 0.02f;
};

// One layer of a sound: an oscillator from `startSeconds` for `seconds`, its pitch swept
// exponentially from startHz to endHz (with optional vibrato, depth as a fraction of the
// pitch), shaped by the envelope and optionally low-passed (cut-off swept from lowPassHz to
// lowPassEndHz; 0 = no filter). Noise is white when startHz is 0, else a random level held for
// one cycle of the swept pitch (a rumble at low pitches).
struct SynthVoice {
    SynthWave wave = SynthWave::Sine;
    float startSeconds = 0.0f;
    float seconds = 0.2f;
    float startHz = 440.0f;
    float endHz = 440.0f;
    float gain = 1.0f;
    SynthEnvelope envelope{};
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;
    float lowPassHz = 0.0f;
    float lowPassEndHz = 0.0f;  // 0 = lowPassHz throughout
};

// A named effect: its length in seconds and its layers, mixed and scaled to a peak of `peak`.
struct SynthRecipe {
    std::string name;
    float seconds = 0.5f;
    std::vector<SynthVoice> voices;
    float peak = 0.8f;
};

// Makes short sound effects from recipes, for content tools (the game loads the written files).
// Rendering is deterministic: the same recipe always gives the same samples.
class SoundSynth {
public:
    static constexpr int kSampleRate = 22050;

    // A mono clip named after the recipe, round(seconds x rate) frames long.
    [[nodiscard]] static AudioClipResult Render(const SynthRecipe& recipe, int sampleRate = kSampleRate);

    // The game's effects: footstep, running, door creak/open/close/locked, unlock, key pick-up,
    // scream, whoosh, heartbeat, click, beeper, stun zap, hide, unhide, thunder, grave, gate,
    // win jingle, fail sting; the rain, wind, house-ambience, fire and snore loops; three mumbles.
    [[nodiscard]] static const std::vector<SynthRecipe>& Recipes();
    [[nodiscard]] static const SynthRecipe* FindRecipe(std::string_view name);
};

}  // namespace engine
