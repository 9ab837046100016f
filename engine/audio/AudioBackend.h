#pragma once

#include "engine/audio/ListenerPose.h"

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

namespace engine {

class AudioClip;

// What a sound is, for the player's volume of each kind.
enum class AudioCategory { Effects = 0, Music = 1, Voice = 2, Ui = 3 };
inline constexpr int kAudioCategoryCount = 4;

// Names one voice of a backend. 0 is never a voice; ids are not reused within a backend.
using VoiceId = std::uint32_t;
inline constexpr VoiceId kNoVoice = 0;

// What sound sources play through: voices (one per source) and one listener.
//
// A voice is stopped, playing or paused. Play starts the clip from its beginning, restarting it
// when it already plays; a non-looping voice stops by itself at the clip's end, a looping one
// wraps to its start. Volume and mute are separate: either silences the voice while its playback
// goes on. Playback runs on real time: Update takes real seconds, never scaled game time.
//
// Operations on kNoVoice, an unknown or a destroyed voice do nothing, and queries on it read as
// a silent, stopped voice, so a source that outlives its voice stays harmless.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // What plays the sound, for the start-up log ("OpenAL Soft on <device>").
    [[nodiscard]] virtual std::string Description() const { return "silent (no sound output)"; }

    [[nodiscard]] virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;

    // Stops the voice; the next Play uses the new clip. Null clears it (Play then does nothing).
    virtual void SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) = 0;
    // From the clip's start, also when playing or paused. Without a clip it does nothing.
    virtual void Play(VoiceId voice) = 0;
    // Silences at once and rewinds; stopping a stopped voice does nothing.
    virtual void Stop(VoiceId voice) = 0;
    // Holds a playing voice where it is; Unpause goes on from there. Neither acts on a stopped voice.
    virtual void Pause(VoiceId voice) = 0;
    virtual void Unpause(VoiceId voice) = 0;

    // See VoiceSettings for the ranges each value is kept in.
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetMute(VoiceId voice, bool mute) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    virtual void SetSpatialBlend(VoiceId voice, float blend) = 0;
    virtual void SetPosition(VoiceId voice, const glm::vec3& position) = 0;
    virtual void SetDistanceRange(VoiceId voice, float minDistance, float maxDistance) = 0;

    virtual void SetListener(const ListenerPose& pose) = 0;

    // Holds every voice (focus lost) without changing what each one is doing: a playing voice
    // still reads as playing and goes on from the same point at ResumeAll. Voices started while
    // held wait for ResumeAll too. Calling either twice is the same as once.
    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;

    // Advances playback by real seconds (negative counts as 0) and retires voices that ended.
    virtual void Update(float realDeltaSeconds) = 0;

    // Playing: started and neither stopped, ended nor paused (a voice held by PauseAll counts).
    [[nodiscard]] virtual bool IsPlaying(VoiceId voice) const = 0;
    [[nodiscard]] virtual bool IsPaused(VoiceId voice) const = 0;
    // Seconds into the clip; 0 when stopped.
    [[nodiscard]] virtual double PlaybackSeconds(VoiceId voice) const = 0;
    // Playing, not muted and volume above 0 (and not held by PauseAll).
    [[nodiscard]] virtual bool IsAudible(VoiceId voice) const = 0;
    // The gain the voice is heard at now, distance included; 0 when not audible.
    [[nodiscard]] virtual float HeardGain(VoiceId voice) const = 0;
};

}  // namespace engine
