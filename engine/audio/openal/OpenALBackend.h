#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>
#include <string>

namespace engine {

// The audio backend on an OpenAL device. Each clip is uploaded once into a buffer (kept while
// any clip owner keeps the clip); a voice holds a device source only while it plays or is
// paused, so a scene may create more voices than the device has sources.
//
// Gains are worked out here with the same rules as the null backend (VoiceSettings), relative
// to the listener: 2D voices sit on the listener, 3D ones are attenuated by inverse distance,
// clamped, and panned by their direction from the listener.
//
// Only one backend should be open at a time: it makes its context the current one.
class OpenALBackend final : public AudioBackend {
public:
    // Opens the named device, or the system's default one for an empty name. Returns null and
    // sets `error` (when given) if no device or context can be made.
    [[nodiscard]] static std::unique_ptr<OpenALBackend> Open(const std::string& deviceName, std::string* error);

    ~OpenALBackend() override;
    OpenALBackend(const OpenALBackend&) = delete;
    OpenALBackend& operator=(const OpenALBackend&) = delete;

    [[nodiscard]] std::string Description() const override;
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
    // Retires voices whose clip ran out and re-aims every sounding voice at the listener; the
    // device itself keeps the time.
    void Update(float realDeltaSeconds) override;

    [[nodiscard]] bool IsPlaying(VoiceId voice) const override;
    [[nodiscard]] bool IsPaused(VoiceId voice) const override;
    [[nodiscard]] double PlaybackSeconds(VoiceId voice) const override;
    [[nodiscard]] bool IsAudible(VoiceId voice) const override;
    [[nodiscard]] float HeardGain(VoiceId voice) const override;

    [[nodiscard]] const std::string& DeviceName() const;
    // Device sources held right now (by playing or paused voices, plus the reusable spares).
    [[nodiscard]] int SourceCount() const;
    // Clip buffers on the device right now.
    [[nodiscard]] int BufferCount() const;

private:
    struct Impl;
    explicit OpenALBackend(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
