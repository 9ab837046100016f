#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip;
class AudioSystem;
template <class T>
class TypeBuilder;

// A sound source on an object: plays one clip through one voice of the engine's AudioSystem.
//
// The clip is named by the reflected text field "clip" and resolved through the system's clip
// library, or set from code. Every setting is writable at run time and applies at once.
// Only a live source sounds (enabled and its object active in hierarchy): Play on any other does
// nothing but warn; disabling it or hiding its object stops it; becoming live with playOnAwake
// set starts it from the beginning. Volume 0 or mute silences it while playback goes on.
// Playback runs on real time, whatever the time scale. The voice sits at the object's world
// position, updated every frame before the sound advances.
//
// Copies made through reflection resolve the clip by name, so a clip set from code travels with
// a copy only when the library holds it (AudioClipLibrary::Register).
class AudioSource final : public Component {
public:
    static void Reflect(TypeBuilder<AudioSource>& type);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // From the clip's start, restarting it when it plays. Without a clip it does nothing.
    void Play();
    // Silences at once and rewinds; stopping a silent source does nothing.
    void Stop();
    // Holds a playing source where it is; UnPause goes on from there.
    void Pause();
    void UnPause();

    // Playing: started and neither stopped, ended nor paused (a focus-loss hold still counts).
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] bool isPaused() const;
    // Playing, not muted and above volume 0.
    [[nodiscard]] bool isAudible() const;
    // Seconds into the clip; 0 when stopped.
    [[nodiscard]] double playbackTime() const;

    // Assigning a clip stops what the source plays; the next Play uses the new one.
    [[nodiscard]] const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    [[nodiscard]] const std::string& clipName() const { return clipName_; }
    void SetClip(std::shared_ptr<const AudioClip> clip);
    // Looked up in the clip library (an unknown name logs an error there and leaves no clip).
    void SetClipName(std::string_view name);

    // The source's own volume; what is heard is it x the system's volume for its category
    // (AudioSystem::GainFor), so game code reads back what it set.
    [[nodiscard]] float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    [[nodiscard]] AudioCategory category() const { return category_; }
    void SetCategory(AudioCategory category);
    // A stinger (a scare's sudden loud sound) is held under the system's stinger cap.
    [[nodiscard]] bool stinger() const { return stinger_; }
    void SetStinger(bool stinger);
    // What a caption or subtitle shows while the source is heard ("" = none): the line of a
    // voice, or a sound's description ("[Scream]").
    [[nodiscard]] const std::string& caption() const { return caption_; }
    void SetCaption(std::string caption) { caption_ = std::move(caption); }
    // The volume handed to the voice: volume() x the system's gain for this source.
    [[nodiscard]] float EffectiveVolume() const;
    // Engine side: sends the effective volume to the voice (the system's gains changed).
    void ApplyVolume(AudioBackend& backend);
    [[nodiscard]] bool mute() const { return mute_; }
    void SetMute(bool mute);
    [[nodiscard]] float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // playback speed; below 0 counts as 0
    [[nodiscard]] bool loop() const { return loop_; }
    void SetLoop(bool loop);
    // Play when the source becomes live (enabled, or its object shown).
    [[nodiscard]] bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
    // 0 = 2D (same volume everywhere), 1 = 3D (attenuated by distance to the listener).
    [[nodiscard]] float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);  // clamped to 0..1
    // Full volume within minDistance, inverse-distance fall-off to maxDistance, flat beyond.
    [[nodiscard]] float minDistance() const { return minDistance_; }
    [[nodiscard]] float maxDistance() const { return maxDistance_; }
    void SetMinDistance(float distance);
    void SetMaxDistance(float distance);

    // Engine side: the voice (kNoVoice before the source met an AudioSystem) and the per-frame
    // position update.
    [[nodiscard]] VoiceId voice() const { return voice_; }
    void SyncPosition(AudioBackend& backend);

private:
    [[nodiscard]] AudioSystem* System() const;
    [[nodiscard]] AudioBackend* Backend() const;
    bool EnsureVoice();
    void ResolveClip();
    void ApplySettings(AudioBackend& backend);
    void NormaliseSettings();
    void WarnRefusedPlay(const char* reason);

    std::string clipName_;
    float volume_ = 1.0f;
    AudioCategory category_ = AudioCategory::Effects;
    bool stinger_ = false;
    std::string caption_;
    bool mute_ = false;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = true;
    float spatialBlend_ = 0.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;

    std::shared_ptr<const AudioClip> clip_;
    std::string resolvedName_;  // the name clip_ was resolved from
    bool resolved_ = false;
    VoiceId voice_ = kNoVoice;
    std::uint64_t syncedVersion_ = 0;
    bool positionSynced_ = false;
    bool warnedNoSystem_ = false;
    double lastRefusalWarning_ = -1.0e9;
};

}  // namespace engine
