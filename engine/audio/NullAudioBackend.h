#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/VoiceSettings.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

// A backend without a device: it keeps exact playback state, so headless runs and tests behave
// as the device backend does. The position advances by real seconds x pitch in Update.
// It also records what happened, so tests can ask which voice played what and how often.
class NullAudioBackend final : public AudioBackend {
public:
    enum class VoiceState { Stopped, Playing, Paused };
    enum class EventKind { Play, Stop, End };

    // Play: Play was called with a clip. Stop: a sounding or paused voice was stopped by Stop,
    // SetClip or DestroyVoice. End: a non-looping voice reached the end of its clip.
    struct Event {
        VoiceId voice = kNoVoice;
        EventKind kind = EventKind::Play;
        std::string clip;
    };

    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        VoiceState state = VoiceState::Stopped;
        double seconds = 0.0;
        int playCount = 0;
    };

    // The event list keeps this many of the most recent events.
    static constexpr std::size_t kMaxEvents = 10000;

    NullAudioBackend() = default;

    [[nodiscard]] VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) override;
    void Play(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Unpause(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetMute(VoiceId voice, bool mute) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void SetSpatialBlend(VoiceId voice, float blend) override;
    void SetPosition(VoiceId voice, const glm::vec3& position) override;
    void SetDistanceRange(VoiceId voice, float minDistance, float maxDistance) override;
    void SetListener(const ListenerPose& pose) override;
    void PauseAll() override;
    void ResumeAll() override;
    void Update(float realDeltaSeconds) override;

    [[nodiscard]] bool IsPlaying(VoiceId voice) const override;
    [[nodiscard]] bool IsPaused(VoiceId voice) const override;
    [[nodiscard]] double PlaybackSeconds(VoiceId voice) const override;
    [[nodiscard]] bool IsAudible(VoiceId voice) const override;
    [[nodiscard]] float HeardGain(VoiceId voice) const override;

    // Inspection. Find returns null for an unknown voice; the pointer is valid until the next
    // call that creates or destroys a voice.
    [[nodiscard]] const Voice* Find(VoiceId voice) const;
    [[nodiscard]] int PlayCount(VoiceId voice) const;
    [[nodiscard]] std::size_t VoiceCount() const { return voices_.size(); }
    [[nodiscard]] const std::deque<Event>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    [[nodiscard]] const ListenerPose& Listener() const { return listener_; }
    [[nodiscard]] bool IsHeld() const { return held_; }

private:
    Voice* FindMutable(VoiceId voice);
    void Record(VoiceId voice, EventKind kind, const Voice& state);

    std::unordered_map<VoiceId, Voice> voices_;
    std::deque<Event> events_;
    ListenerPose listener_;
    VoiceId nextVoice_ = 1;
    bool held_ = false;
};

}  // namespace engine
