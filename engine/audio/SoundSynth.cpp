/*
 * Turns recipes, which are lists of oscillator and noise layers, into mono 16-bit clips. Small
 * builder functions fill in single layers, helpers combine them into steps, clicks, creaks and
 * notes, and one long function assembles the named effects, built once and then shared read-only.
 * Rendering adds each layer into one float buffer, then scales the finished mix so its loudest
 * sample meets the recipe's peak. Layer gains therefore matter only relative to each other within
 * a recipe. Noise is seeded from a layer's position in its recipe, so reordering layers changes
 * the samples.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Small, fast and the same on every platform, so rendered files never change by accident.
class NoiseSource {
public:
    // Zero is a fixed point of the shifts and xors in Next(): from there every value would be 0
    // and the noise a constant -1. Seed 0 is therefore replaced by 1, and a non-zero state stays
    // non-zero.
    explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Dividing the 32-bit state by 2^31 gives 0..2, and subtracting 1 centres it on silence,
        // so the result lies in -1..1.
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

// Exponential between two positive values (pitches and cut-offs are heard on a log scale),
// linear when either is not positive.
float Sweep(float from, float to, float u) {
    // Equal steps of u multiply the pitch by equal factors: from 100 to 400 at u = 0.5 gives 100 *
    // 4^0.5 = 200, where a linear sweep would give 250. The positive check keeps zero out of the
    // division and negative ratios out of pow.
    if (from > 0.0f && to > 0.0f) return from * std::pow(to / from, u);
    return from + (to - from) * u;
}

// Gives the loudness factor at t seconds into a voice of `length` seconds. Zero attack or decay is
// allowed: its branch is then never entered for t >= 0, so nothing divides by zero. With
// Hit(0.08), t = 0.042 lies 0.04 s into the decay, giving 1 - 0.04 / 0.08 = 0.5.
float EnvelopeLevel(const SynthEnvelope& env, float t, float length) {
    float level = env.sustain;
    if (t < env.attack) {
        level = t / env.attack;
    } else if (t < env.attack + env.decay) {
        level = 1.0f - (1.0f - env.sustain) * (t - env.attack) / env.decay;
    }
    const float remaining = length - t;
    // The release multiplies the level instead of replacing it, so a voice too short to finish its
    // attack or decay still fades smoothly to 0 from wherever it has got to.
    if (env.release > 0.0f && remaining < env.release) level *= std::max(0.0f, remaining / env.release);
    return level;
}

// Adds one voice to the mix, sample by sample: pitch, waveform, filter, then envelope. The caller
// must pass voice.seconds and rate above 0, as both are divisors here.
void RenderVoice(const SynthVoice& voice, std::uint32_t seed, int rate, std::vector<float>& mix) {
    const auto total = static_cast<long>(mix.size());
    const long first = std::lround(voice.startSeconds * static_cast<float>(rate));
    // Cuts the voice at the end of the mix. The envelope still runs on voice.seconds, so a voice
    // that is cut loses the end of its fade; a recipe must be long enough for its layers or have
    // them silent by then.
    const long count = std::min(std::lround(voice.seconds * static_cast<float>(rate)), total - first);
    if (first < 0 || count <= 0) return;

    NoiseSource noise(seed);
    float phase = 0.0f;
    float held = noise.Next();
    float filtered = 0.0f;
    // An end cut-off of 0 means no sweep, so the filter stays at its start value. Without this,
    // Sweep would run linearly down to 0 Hz and muffle the voice.
    const float lowPassEnd = voice.lowPassEndHz > 0.0f ? voice.lowPassEndHz : voice.lowPassHz;
    for (long n = 0; n < count; ++n) {
        const float t = static_cast<float>(n) / static_cast<float>(rate);
        const float u = t / voice.seconds;
        // u runs from 0 to just below 1 over the voice, so the pitch starts exactly at startHz and
        // approaches endHz.
        float hz = Sweep(voice.startHz, voice.endHz, u);
        if (voice.vibratoDepth != 0.0f) hz *= 1.0f + voice.vibratoDepth * std::sin(kTwoPi * voice.vibratoHz * t);

        float x = 0.0f;
        switch (voice.wave) {
            case SynthWave::Sine: x = std::sin(kTwoPi * phase); break;
            case SynthWave::Square: x = phase < 0.5f ? 1.0f : -1.0f; break;
            // Phase counts cycles from 0 up to 1. The triangle starts at its top: phase 0 gives 1,
            // 0.25 gives 0 and 0.5 gives -1. The envelope's attack hides the jump that such a
            // start would otherwise make.
            case SynthWave::Triangle: x = 4.0f * std::fabs(phase - 0.5f) - 1.0f; break;
            case SynthWave::Saw: x = 2.0f * phase - 1.0f; break;
            // With startHz 0 each sample gets a fresh random value. Otherwise the held level is
            // used, which changes only when the phase wraps: at 120 Hz and a rate of 22050 that is
            // about every 184 samples.
            case SynthWave::Noise: x = voice.startHz > 0.0f ? held : noise.Next(); break;
        }
        // Phase is accumulated instead of computed as hz * t, because hz changes from sample to
        // sample. The product would bend the swept pitch away from its intended course and make
        // vibrato swing ever wider as t grows.
        phase += hz / static_cast<float>(rate);
        if (phase >= 1.0f) {
            phase -= std::floor(phase);
            held = noise.Next();
        }

        if (voice.lowPassHz > 0.0f) {
            const float cutoff = Sweep(voice.lowPassHz, lowPassEnd, u);
            // One-pole low-pass: each sample moves `filtered` by the fraction a towards the input.
            // A cut-off of 900 Hz at a rate of 22050 gives a = 1 - exp(-0.256), about 0.23. For
            // any positive cut-off a stays within 0..1, so the filter cannot overshoot or run
            // away.
            const float a = 1.0f - std::exp(-kTwoPi * cutoff / static_cast<float>(rate));
            filtered += a * (x - filtered);
            x = filtered;
        }
        // Layers add up and may pass 1 here; Render scales the finished mix, so no limit is
        // applied per voice.
        mix[static_cast<std::size_t>(first + n)] += x * voice.gain * EnvelopeLevel(voice.envelope, t, voice.seconds);
    }
}

// The base of the other builders. Vibrato and filter keep their defaults of 0, meaning off, until
// Vibrato or LowPass is wrapped around the result.
SynthVoice Tone(SynthWave wave, float start, float seconds, float fromHz, float toHz, float gain, SynthEnvelope env) {
    SynthVoice v;
    v.wave = wave;
    v.startSeconds = start;
    v.seconds = seconds;
    v.startHz = fromHz;
    v.endHz = toHz;
    v.gain = gain;
    v.envelope = env;
    return v;
}

// White noise (holdHz 0) or a held-level rumble, through a swept low-pass.
SynthVoice Noise(float start, float seconds, float cutoffHz, float cutoffEndHz, float gain, SynthEnvelope env,
                 float holdHz = 0.0f) {
    // The hold rate goes in as both start and end pitch, so a rumble keeps the same grain
    // throughout while only its filter sweeps.
    SynthVoice v = Tone(SynthWave::Noise, start, seconds, holdHz, holdHz, gain, env);
    v.lowPassHz = cutoffHz;
    v.lowPassEndHz = cutoffEndHz;
    return v;
}

// Like LowPass, takes the voice by value and returns the changed copy, so the calls can be nested
// around a Tone in either order.
SynthVoice Vibrato(SynthVoice v, float hz, float depth) {
    v.vibratoHz = hz;
    v.vibratoDepth = depth;
    return v;
}

SynthVoice LowPass(SynthVoice v, float hz, float endHz = 0.0f) {
    v.lowPassHz = hz;
    v.lowPassEndHz = endHz;
    return v;
}

// A struck sound: instant rise, fall over `decay`.
SynthEnvelope Hit(float decay) { return SynthEnvelope{0.002f, decay, 0.0f, 0.01f}; }
// A held sound: rise over `attack`, hold at `level`, fade over `release`.
SynthEnvelope Held(float attack, float level, float release) { return SynthEnvelope{attack, 0.05f, level, release}; }

// Both layers fall silent well before their voices end: the noise after 0.082 s of its 0.16 s, the
// low sine after 0.062 s of its 0.12 s. The fixed gains set their balance.
void AddStep(std::vector<SynthVoice>& voices, float at) {
    voices.push_back(Noise(at, 0.16f, 900.0f, 300.0f, 1.0f, Hit(0.08f)));
    voices.push_back(Tone(SynthWave::Sine, at, 0.12f, 120.0f, 55.0f, 0.7f, Hit(0.06f)));
}

void AddClick(std::vector<SynthVoice>& voices, float at, float gain) {
    voices.push_back(Noise(at, 0.03f, 6000.0f, 2000.0f, gain, Hit(0.01f)));
    voices.push_back(Tone(SynthWave::Square, at, 0.03f, 1800.0f, 1100.0f, gain * 0.4f, Hit(0.012f)));
}

void AddThud(std::vector<SynthVoice>& voices, float at, float gain) {
    voices.push_back(Tone(SynthWave::Sine, at, 0.3f, 90.0f, 40.0f, gain, Hit(0.18f)));
    voices.push_back(Noise(at, 0.2f, 500.0f, 150.0f, gain * 0.8f, Hit(0.1f)));
}

// Two layers an octave apart, with vibrato at 7 and 11 Hz so that they do not waver in step. Rise
// and fade are fractions of the length, so a creak keeps its shape when stretched: 1.2 s gives the
// upper layer a 0.18 s rise and a 0.3 s fade.
void AddCreak(std::vector<SynthVoice>& voices, float at, float seconds, float fromHz, float toHz, float gain) {
    voices.push_back(LowPass(Vibrato(Tone(SynthWave::Saw, at, seconds, fromHz, toHz, gain, Held(seconds * 0.15f, 0.7f, seconds * 0.25f)),
                                     7.0f, 0.08f),
                             1400.0f));
    voices.push_back(LowPass(Vibrato(Tone(SynthWave::Square, at, seconds, fromHz * 0.5f, toHz * 0.5f, gain * 0.3f,
                                          Held(seconds * 0.2f, 0.6f, seconds * 0.25f)),
                                     11.0f, 0.05f),
                             600.0f));
}

// A triangle with a quieter sine an octave above it. The sine dies out after about 60% of the
// note, so the note starts bright and ends soft; for 0.25 s that is 0.15 s of overtone.
void AddNote(std::vector<SynthVoice>& voices, float at, float seconds, float hz, float gain) {
    voices.push_back(Tone(SynthWave::Triangle, at, seconds, hz, hz, gain, SynthEnvelope{0.01f, 0.15f, 0.5f, seconds * 0.4f}));
    voices.push_back(Tone(SynthWave::Sine, at, seconds, hz * 2.0f, hz * 2.0f, gain * 0.3f, Hit(seconds * 0.6f)));
}

std::vector<SynthRecipe> MakeRecipes() {
    std::vector<SynthRecipe> recipes;
    // The returned reference points into the last element of `recipes`, and the next add() may
    // reallocate the vector and leave it dangling. Finish all layers of one effect before adding
    // another.
    auto add = [&](std::string name, float seconds) -> std::vector<SynthVoice>& {
        recipes.push_back(SynthRecipe{std::move(name), seconds, {}, 0.8f});
        return recipes.back().voices;
    };

    AddStep(add("footstep", 0.2f), 0.0f);

    auto& running = add("running", 0.6f);  // two strides, loops evenly
    AddStep(running, 0.0f);
    // The second step comes 0.3 s after the first, and the repeat of the 0.6 s clip follows 0.3 s
    // after that, which keeps the pace even across the loop.
    AddStep(running, 0.3f);

    AddCreak(add("door_creak", 1.2f), 0.0f, 1.2f, 180.0f, 260.0f, 1.0f);

    auto& open = add("door_open", 0.8f);
    AddClick(open, 0.0f, 0.8f);
    AddCreak(open, 0.05f, 0.5f, 220.0f, 330.0f, 0.7f);
    // This thud runs to 0.85 s, past the 0.8 s clip, but its layers have decayed to silence by
    // about 0.73 s, so the cut is not heard.
    AddThud(open, 0.55f, 0.5f);

    auto& close = add("door_close", 0.6f);
    // The noise opens up while the door swings and starts to fade at 0.22 s, just before the thud
    // at 0.28 s takes over.
    close.push_back(Noise(0.0f, 0.3f, 300.0f, 900.0f, 0.5f, Held(0.2f, 0.6f, 0.08f)));
    AddThud(close, 0.28f, 1.0f);
    AddClick(close, 0.32f, 0.6f);

    auto& locked = add("door_locked", 0.45f);
    for (const float at : {0.0f, 0.12f, 0.24f}) {
        AddClick(locked, at, 1.0f);
        locked.push_back(LowPass(Tone(SynthWave::Square, at, 0.08f, 160.0f, 120.0f, 0.5f, Hit(0.05f)), 900.0f));
    }

    auto& unlock = add("unlock", 0.7f);
    AddClick(unlock, 0.0f, 0.7f);
    AddClick(unlock, 0.1f, 0.7f);
    // The two sines stand 3:2 to each other and start together with the third, loudest click, so
    // they ring on as if struck by it.
    unlock.push_back(Tone(SynthWave::Sine, 0.25f, 0.45f, 2200.0f, 2200.0f, 0.5f, Hit(0.3f)));
    unlock.push_back(Tone(SynthWave::Sine, 0.25f, 0.45f, 3300.0f, 3300.0f, 0.25f, Hit(0.2f)));
    AddClick(unlock, 0.25f, 1.0f);

    auto& key = add("key_pickup", 0.55f);
    AddNote(key, 0.0f, 0.25f, 880.0f, 0.8f);
    AddNote(key, 0.08f, 0.25f, 1174.7f, 0.8f);
    // The notes start 0.08 s apart but last longer, so they overlap into a chord. This last one
    // fills the clip exactly: 0.16 + 0.39 = 0.55 s.
    AddNote(key, 0.16f, 0.39f, 1568.0f, 0.9f);

    auto& scream = add("scream", 1.4f);
    scream.push_back(LowPass(Vibrato(Tone(SynthWave::Saw, 0.0f, 1.4f, 600.0f, 900.0f, 1.0f, Held(0.08f, 0.85f, 0.4f)), 6.0f, 0.06f),
                             3000.0f));
    // Both saws rise by the factor 1.5, so they stay 3:2 apart all the way. The slightly different
    // vibrato rates, 6 and 6.5 Hz, make them drift against each other.
    scream.push_back(LowPass(Vibrato(Tone(SynthWave::Saw, 0.0f, 1.4f, 900.0f, 1350.0f, 0.4f, Held(0.1f, 0.7f, 0.4f)), 6.5f, 0.05f),
                             4000.0f));
    scream.push_back(Noise(0.0f, 1.4f, 2500.0f, 1500.0f, 0.3f, Held(0.05f, 0.5f, 0.4f)));

    // Rise and fall of 0.3 s each fill the clip exactly and end at 0, so no release is needed.
    add("whoosh", 0.6f).push_back(Noise(0.0f, 0.6f, 300.0f, 2500.0f, 1.0f, SynthEnvelope{0.3f, 0.3f, 0.0f, 0.0f}));

    auto& heart = add("heartbeat", 1.0f);  // lub-dub, loops at 60 beats a minute
    heart.push_back(Tone(SynthWave::Sine, 0.0f, 0.15f, 65.0f, 45.0f, 1.0f, Hit(0.12f)));
    heart.push_back(Noise(0.0f, 0.1f, 200.0f, 80.0f, 0.5f, Hit(0.06f)));
    heart.push_back(Tone(SynthWave::Sine, 0.22f, 0.15f, 58.0f, 40.0f, 0.7f, Hit(0.12f)));
    heart.push_back(Noise(0.22f, 0.1f, 200.0f, 80.0f, 0.35f, Hit(0.06f)));
    // An overtone so small speakers, which drop the fundamental, still carry the beat.
    heart.push_back(Tone(SynthWave::Triangle, 0.0f, 0.1f, 130.0f, 90.0f, 0.3f, Hit(0.06f)));
    heart.push_back(Tone(SynthWave::Triangle, 0.22f, 0.1f, 116.0f, 80.0f, 0.2f, Hit(0.06f)));

    AddClick(add("click", 0.06f), 0.0f, 1.0f);

    auto& beeper = add("beeper", 0.3f);
    beeper.push_back(Tone(SynthWave::Square, 0.0f, 0.1f, 1000.0f, 1000.0f, 0.6f, Held(0.003f, 1.0f, 0.01f)));
    beeper.push_back(Tone(SynthWave::Square, 0.18f, 0.1f, 1000.0f, 1000.0f, 0.6f, Held(0.003f, 1.0f, 0.01f)));

    auto& zap = add("stun_zap", 0.6f);
    // A depth of 0.5 swings the pitch between half and one and a half times its value, 30 times a
    // second: at the start, between 45 and 135 Hz.
    zap.push_back(Vibrato(Tone(SynthWave::Saw, 0.0f, 0.6f, 90.0f, 45.0f, 1.0f, Held(0.01f, 0.8f, 0.15f)), 30.0f, 0.5f));
    zap.push_back(Noise(0.0f, 0.6f, 6000.0f, 2000.0f, 0.6f, Held(0.005f, 0.6f, 0.15f)));

    auto& miss = add("miss_pin", 0.5f);  // a falling two-note buzz: "missed"
    miss.push_back(LowPass(Tone(SynthWave::Square, 0.0f, 0.2f, 330.0f, 300.0f, 0.8f, Held(0.01f, 0.8f, 0.05f)), 1800.0f));
    miss.push_back(LowPass(Tone(SynthWave::Square, 0.22f, 0.28f, 247.0f, 196.0f, 0.9f, Held(0.01f, 0.8f, 0.12f)), 1500.0f));

    auto& near = add("near_neighbour", 1.0f);  // a low, beating drone that loops while he is close
    near.push_back(LowPass(Tone(SynthWave::Saw, 0.0f, 1.0f, 73.4f, 73.4f, 1.0f, Held(0.02f, 0.9f, 0.02f)), 400.0f));
    // The beating comes from this sine lying 4.4 Hz above the saw at 73.4 Hz: the two swell and
    // fade against each other about 4.4 times a second.
    near.push_back(Tone(SynthWave::Sine, 0.0f, 1.0f, 77.8f, 77.8f, 0.7f, Held(0.02f, 0.9f, 0.02f)));
    near.push_back(Tone(SynthWave::Triangle, 0.0f, 1.0f, 146.8f, 146.8f, 0.3f, Held(0.02f, 0.9f, 0.02f)));

    add("hide", 0.45f).push_back(Noise(0.0f, 0.45f, 1500.0f, 600.0f, 1.0f, SynthEnvelope{0.05f, 0.35f, 0.0f, 0.05f}));
    add("unhide", 0.45f).push_back(Noise(0.0f, 0.45f, 600.0f, 1800.0f, 1.0f, SynthEnvelope{0.2f, 0.2f, 0.0f, 0.05f}));

    auto& thunder = add("thunder", 3.0f);
    thunder.push_back(Noise(0.0f, 0.3f, 3000.0f, 800.0f, 0.8f, Hit(0.2f)));
    // A hold rate of 120 Hz makes the noise a coarse rumble under the short crack above. Its decay
    // ends at 2.65 s, leaving a little silence before the clip ends.
    thunder.push_back(Noise(0.0f, 3.0f, 400.0f, 150.0f, 1.0f, SynthEnvelope{0.05f, 2.6f, 0.0f, 0.3f}, 120.0f));

    auto& grave = add("grave", 1.4f);
    grave.push_back(LowPass(Tone(SynthWave::Square, 0.0f, 1.4f, 55.0f, 50.0f, 1.0f, Held(0.3f, 0.8f, 0.5f)), 300.0f));
    grave.push_back(Vibrato(Tone(SynthWave::Sine, 0.0f, 1.4f, 110.0f, 104.0f, 0.5f, Held(0.4f, 0.7f, 0.5f)), 4.0f, 0.03f));
    grave.push_back(Noise(0.0f, 1.4f, 250.0f, 250.0f, 0.4f, Held(0.5f, 0.6f, 0.5f), 60.0f));

    auto& gate = add("gate", 1.6f);
    AddCreak(gate, 0.0f, 1.2f, 110.0f, 160.0f, 1.0f);
    // The strike lands just as the creak ends at 1.2 s: two sines in the ratio 3:2 with a thud
    // beneath.
    gate.push_back(Tone(SynthWave::Sine, 1.2f, 0.4f, 300.0f, 300.0f, 0.6f, Hit(0.3f)));
    gate.push_back(Tone(SynthWave::Sine, 1.2f, 0.4f, 450.0f, 450.0f, 0.4f, Hit(0.25f)));
    AddThud(gate, 1.2f, 0.7f);

    auto& win = add("win_jingle", 1.6f);  // C major arpeggio up to the octave, last note held
    AddNote(win, 0.0f, 0.3f, 523.3f, 0.8f);
    AddNote(win, 0.15f, 0.3f, 659.3f, 0.8f);
    AddNote(win, 0.3f, 0.3f, 784.0f, 0.8f);
    AddNote(win, 0.45f, 1.15f, 1046.5f, 1.0f);

    auto& fail = add("fail_sting", 1.5f);  // falling minor line ending on a wavering low note
    for (const auto& [at, hz] : {std::pair{0.0f, 392.0f}, std::pair{0.25f, 370.0f}, std::pair{0.5f, 311.1f}}) {
        fail.push_back(LowPass(Tone(SynthWave::Saw, at, 0.25f, hz, hz, 0.8f, Held(0.01f, 0.7f, 0.05f)), 1500.0f));
    }
    fail.push_back(LowPass(Vibrato(Tone(SynthWave::Saw, 0.75f, 0.75f, 261.6f, 246.9f, 1.0f, Held(0.01f, 0.8f, 0.4f)), 5.0f, 0.02f),
                           1200.0f, 500.0f));

    // Weather and rooms, played as loops: every layer starts and ends at silence (a 4 ms ramp, or a
    // rise and fall within the clip), so the repeat has no click.
    const SynthEnvelope steady{0.004f, 0.0f, 1.0f, 0.004f};
    auto& rain = add("rain", 4.0f);
    rain.push_back(Noise(0.0f, 4.0f, 2600.0f, 2600.0f, 0.7f, steady));
    rain.push_back(Noise(0.0f, 4.0f, 500.0f, 500.0f, 0.8f, steady));
    for (int i = 0; i < 23; ++i) {
        // Scatters the drops without a random source, so the clip stays repeatable. The start
        // times wrap at 3.9: i = 0 gives 1.11, i = 1 gives 3.7 and i = 2 gives 6.29 - 3.9 = 2.39.
        // Wrapping below 4 leaves room for a 0.04 s drop before the loop point.
        const float at = std::fmod(0.37f * static_cast<float>(i * 7 + 3), 3.9f);
        rain.push_back(Noise(at, 0.04f, 5000.0f, 2500.0f, 0.25f + 0.05f * static_cast<float>(i % 4), Hit(0.02f)));
    }

    auto& wind = add("wind", 6.0f);
    wind.push_back(Noise(0.0f, 6.0f, 300.0f, 300.0f, 0.6f, steady));
    // The gust swells to full at 3 s and is back at 0 at 6 s, while its cut-off rises from 450 to
    // 900 Hz.
    wind.push_back(Noise(0.0f, 6.0f, 450.0f, 900.0f, 1.0f, SynthEnvelope{3.0f, 3.0f, 0.0f, 0.0f}));

    auto& house = add("house_ambience", 4.0f);  // rain heard through the walls over a low hum
    house.push_back(Noise(0.0f, 4.0f, 450.0f, 450.0f, 0.8f, steady));
    house.push_back(Tone(SynthWave::Sine, 0.0f, 4.0f, 55.0f, 55.0f, 0.15f, steady));
    AddCreak(house, 2.2f, 0.9f, 140.0f, 120.0f, 0.12f);

    auto& fire = add("fire_crackle", 3.0f);
    fire.push_back(Noise(0.0f, 3.0f, 700.0f, 700.0f, 0.6f, steady, 180.0f));
    fire.push_back(Noise(0.0f, 3.0f, 1800.0f, 1800.0f, 0.25f, steady));
    for (int i = 0; i < 31; ++i) {
        // Same scattering as the raindrops, wrapped at 2.95 so that a 0.03 s crackle still ends
        // inside the 3 s clip.
        const float at = std::fmod(0.29f * static_cast<float>(i * 11 + 5), 2.95f);
        fire.push_back(Noise(at, 0.03f, 7000.0f, 3000.0f, 0.5f + 0.1f * static_cast<float>(i % 5), Hit(0.012f)));
    }

    auto& snore = add("snore", 3.2f);  // a rasping breath in, a softer sigh out
    // Vibrato at 24 Hz and a quarter of the pitch is fast enough to be heard as roughness, not as
    // wavering. The breath in ends at 1.4 s, the breath out runs from 1.8 to 3.0 s, and the gaps
    // separate them across the loop too.
    snore.push_back(LowPass(Vibrato(Tone(SynthWave::Square, 0.1f, 1.3f, 62.0f, 70.0f, 0.9f, Held(0.5f, 0.9f, 0.3f)),
                                    24.0f, 0.25f),
                            500.0f));
    snore.push_back(Noise(0.1f, 1.3f, 900.0f, 1300.0f, 0.5f, Held(0.5f, 0.8f, 0.3f)));
    snore.push_back(Noise(1.8f, 1.2f, 1200.0f, 500.0f, 0.35f, Held(0.2f, 0.7f, 0.7f)));

    // The kid's mumbling on patrol: voiced syllables through a mouth-like low-pass.
    auto mutter = [&](std::string name, std::vector<std::pair<float, float>> syllables, float seconds) {
        // Each pair is pitch and length; syllables follow one another with 0.06 s between them.
        // `seconds` has to cover the whole row: mutter_1 ends at 0.22 + 0.06 + 0.3 + 0.06 + 0.45 =
        // 1.09 s of its 1.2 s.
        auto& voice = add(std::move(name), seconds);
        float at = 0.0f;
        for (const auto& [hz, length] : syllables) {
            voice.push_back(LowPass(Vibrato(Tone(SynthWave::Saw, at, length, hz, hz * 0.9f, 1.0f,
                                                 Held(0.03f, 0.8f, length * 0.4f)),
                                            5.0f, 0.03f),
                                    1100.0f, 700.0f));
            voice.push_back(Noise(at, length * 0.3f, 3000.0f, 1500.0f, 0.15f, Hit(length * 0.2f)));
            at += length + 0.06f;
        }
    };
    mutter("mutter_1", {{180.0f, 0.22f}, {150.0f, 0.3f}, {165.0f, 0.45f}}, 1.2f);
    mutter("mutter_2", {{210.0f, 0.18f}, {200.0f, 0.18f}, {140.0f, 0.6f}}, 1.3f);
    mutter("mutter_3", {{130.0f, 0.4f}, {175.0f, 0.25f}, {160.0f, 0.25f}, {120.0f, 0.5f}}, 1.8f);

    // The enemy's set pieces: a television tune, the guard dog, a squeaking toy, an angry shout,
    // a distant call for help and the kid's indignant voice (wordless).
    auto& tv = add("tv_music", 2.4f);  // a bright jingle that loops
    const float tune[] = {523.3f, 659.3f, 784.0f, 659.3f, 587.3f, 698.5f, 880.0f, 698.5f};
    // Eight notes 0.3 s apart fill the 2.4 s loop exactly. Each ends shortly before the next
    // begins, and the triangle doubles the tune an octave lower.
    for (int i = 0; i < 8; ++i) {
        tv.push_back(Tone(SynthWave::Square, 0.3f * static_cast<float>(i), 0.26f, tune[i], tune[i], 0.35f, Held(0.01f, 0.7f, 0.05f)));
        tv.push_back(Tone(SynthWave::Triangle, 0.3f * static_cast<float>(i), 0.28f, tune[i] / 2.0f, tune[i] / 2.0f, 0.5f,
                          Held(0.01f, 0.8f, 0.05f)));
    }

    auto& bark = add("dog_bark", 0.7f);  // two short barks
    for (const float at : {0.0f, 0.32f}) {
        bark.push_back(LowPass(Tone(SynthWave::Saw, at, 0.16f, 520.0f, 300.0f, 1.0f, Hit(0.12f)), 2200.0f));
        bark.push_back(Noise(at, 0.12f, 1800.0f, 600.0f, 0.5f, Hit(0.08f)));
    }

    auto& squeak = add("toy_squeak", 0.5f);
    squeak.push_back(Tone(SynthWave::Sine, 0.0f, 0.18f, 1400.0f, 2100.0f, 0.9f, Held(0.01f, 0.8f, 0.04f)));
    squeak.push_back(Tone(SynthWave::Sine, 0.22f, 0.22f, 2100.0f, 1300.0f, 0.9f, Held(0.01f, 0.8f, 0.06f)));

    auto& shout = add("angry_shout", 1.0f);
    shout.push_back(LowPass(Vibrato(Tone(SynthWave::Saw, 0.0f, 1.0f, 320.0f, 240.0f, 1.0f, Held(0.03f, 0.9f, 0.3f)), 9.0f, 0.08f),
                            2500.0f));
    shout.push_back(Noise(0.0f, 0.9f, 1800.0f, 900.0f, 0.3f, Held(0.03f, 0.6f, 0.3f)));

    auto& help = add("help_me", 1.6f);  // a faint, wavering call from far away
    help.push_back(LowPass(Vibrato(Tone(SynthWave::Triangle, 0.0f, 0.6f, 440.0f, 520.0f, 0.8f, Held(0.1f, 0.8f, 0.2f)), 5.0f, 0.04f),
                           1800.0f));
    help.push_back(LowPass(Vibrato(Tone(SynthWave::Triangle, 0.7f, 0.9f, 520.0f, 390.0f, 0.9f, Held(0.1f, 0.8f, 0.4f)), 5.0f, 0.05f),
                           1600.0f));

    auto& voice = add("kid_voice", 1.2f);  // a child's indignant mutter
    // Here each pair is start time and pitch, unlike the pitch and length of the mutters. Starts
    // are at least 0.22 s apart and syllables last 0.2 s, so they do not overlap.
    const float syllables[][2] = {{0.0f, 380.0f}, {0.22f, 450.0f}, {0.44f, 410.0f}, {0.7f, 520.0f}};
    for (const auto& [at, hz] : syllables) {
        voice.push_back(LowPass(Vibrato(Tone(SynthWave::Saw, at, 0.2f, hz, hz * 0.9f, 0.8f, Held(0.02f, 0.8f, 0.05f)), 7.0f, 0.03f),
                                2000.0f));
    }

    auto& drone = add("menu_drone", 8.0f);  // the menu's low night pad: A and E, slowly wavering
    // The vibrato rates fit the 8 s loop: 0.25 Hz makes two full waves and 0.375 Hz three, so the
    // wavering is back at its starting point when the clip repeats.
    drone.push_back(Vibrato(Tone(SynthWave::Sine, 0.0f, 8.0f, 110.0f, 110.0f, 0.6f, steady), 0.25f, 0.004f));
    drone.push_back(Vibrato(Tone(SynthWave::Sine, 0.0f, 8.0f, 164.8f, 164.8f, 0.35f, steady), 0.375f, 0.004f));
    drone.push_back(LowPass(Tone(SynthWave::Triangle, 0.0f, 8.0f, 55.0f, 55.0f, 0.4f, steady), 200.0f));

    return recipes;
}

}  // namespace

AudioClipResult SoundSynth::Render(const SynthRecipe& recipe, int sampleRate) {
    if (sampleRate <= 0) return AudioClipResult{nullptr, "sound synth '" + recipe.name + "': sample rate must be above 0"};
    // Written as a negated comparison so that NaN is refused as well as zero and negative lengths.
    if (!(recipe.seconds > 0.0f)) return AudioClipResult{nullptr, "sound synth '" + recipe.name + "': length must be above 0"};

    std::vector<float> mix(static_cast<std::size_t>(std::lround(recipe.seconds * static_cast<float>(sampleRate))), 0.0f);
    for (std::size_t i = 0; i < recipe.voices.size(); ++i) {
        const SynthVoice& voice = recipe.voices[i];
        // A skipped voice still uses up its index, so the seeds of the voices after it do not
        // change.
        if (!(voice.seconds > 0.0f)) continue;
        // The multiplier is odd, so different indices give different 32-bit seeds. Layers sharing
        // one seed would draw the same noise and reinforce each other instead of blending.
        RenderVoice(voice, static_cast<std::uint32_t>(2654435761u * (i + 1)), sampleRate, mix);
    }

    float peak = 0.0f;
    for (const float x : mix) peak = std::max(peak, std::fabs(x));
    // A mix peaking at 2.0 with a wanted peak of 0.8 is scaled by 0.4; quiet mixes are raised the
    // same way. A silent mix keeps scale 0, which avoids dividing by zero.
    const float scale = peak > 0.0f ? recipe.peak / peak : 0.0f;
    std::vector<std::int16_t> samples(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        // The clamp takes effect when a recipe asks for a peak above 1; without it the conversion
        // to 16 bits would overflow.
        const float x = std::clamp(mix[i] * scale, -1.0f, 1.0f);
        samples[i] = static_cast<std::int16_t>(std::lround(x * 32767.0f));
    }
    return AudioClip::FromSamples(recipe.name, 1, sampleRate, std::move(samples));
}

const std::vector<SynthRecipe>& SoundSynth::Recipes() {
    // Built on the first call and kept until the program ends, so the pointers FindRecipe returns
    // stay valid.
    static const std::vector<SynthRecipe> recipes = MakeRecipes();
    return recipes;
}

const SynthRecipe* SoundSynth::FindRecipe(std::string_view name) {
    // An exact, case-sensitive search from the front; an unknown name gives null.
    for (const SynthRecipe& recipe : Recipes())
        if (recipe.name == name) return &recipe;
    return nullptr;
}

}  // namespace engine
