#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class AudioClip;
class AudioListener;
class AudioSource;

// The engine's sound: owns the backend (the null one unless given another) and the clip library,
// and keeps the sources and listeners of the scene in step with it.
//
// Each frame, in the render phase (so transforms are final), it places the listener at the most
// recently enabled live AudioListener, moves every source's voice to its object, then advances
// playback by the frame's real (unscaled) seconds and removes finished temporary sources.
// Focus loss (Engine::Pause) holds every voice until Resume.
//
// Add it to the engine before the scene is built: sources and listeners find it when they wake.
class AudioSystem final : public EngineModule {
public:
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    [[nodiscard]] AudioBackend& backend() { return *backend_; }
    [[nodiscard]] AudioClipLibrary& library() { return library_; }

    void OnAdded(Engine& engine) override;
    void OnRender() override;
    void OnPause() override;
    // Ends a focus-loss hold: held voices go on from where they were.
    void Resume();
    [[nodiscard]] bool IsHeld() const { return held_; }

    // A temporary root object at `position` with a 3D source that plays the clip once at
    // `volume` and is destroyed once it has finished (or with the scene at unload). Returns the
    // source (valid until the end of the calling step), or null without a clip or an engine.
    AudioSource* PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, const glm::vec3& position, float volume = 1.0f);
    AudioSource* PlayClipAtPoint(std::string_view clipName, const glm::vec3& position, float volume = 1.0f);

    // The player's volumes: what a source is heard at is its own volume x the master volume x
    // its category's volume, 0 while muted; a stinger's own volume is first held under the stinger
    // cap. Each is kept within 0..1 and applies to every source at once.
    void SetMasterVolume(float volume);
    void SetCategoryVolume(AudioCategory category, float volume);
    void SetMuted(bool muted);
    void SetStingerCap(float cap);
    [[nodiscard]] float MasterVolume() const { return master_; }
    [[nodiscard]] float CategoryVolume(AudioCategory category) const;
    [[nodiscard]] bool Muted() const { return muted_; }
    [[nodiscard]] float StingerCap() const { return stingerCap_; }
    [[nodiscard]] float GainFor(const AudioSource& source) const;

    // A captioned source heard now (playing, live, and above the audibility floor at the listener).
    struct HeardCaption {
        std::string caption;
        AudioCategory category = AudioCategory::Effects;
        float gain = 0.0f;  // heard gain, distance included
        glm::vec3 position{0.0f};
    };
    [[nodiscard]] std::vector<HeardCaption> HeardCaptions(float floor = 0.02f) const;
    // The caption of a clip, for sources without one of their own (a shared source that plays
    // one clip after another). An empty caption removes it.
    void SetClipCaption(const std::string& clipName, const std::string& caption);

    // The listener in use, or null when none is live.
    [[nodiscard]] AudioListener* ActiveListener() const;

    // Engine side, from the components.
    void AddSource(AudioSource& source);
    void RemoveSource(AudioSource& source);
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);

private:
    struct SourceEntry {
        Handle<AudioSource> source;
        VoiceId voice = kNoVoice;
    };

    void ReleaseFinishedTemporaries();
    void ApplyVolumes();

    std::unique_ptr<AudioBackend> backend_;
    AudioClipLibrary library_;
    Engine* engine_ = nullptr;
    std::vector<SourceEntry> sources_;
    std::vector<Handle<AudioListener>> listeners_;  // in enable order, latest last
    std::vector<Handle<AudioSource>> temporaries_;
    bool held_ = false;
    float master_ = 1.0f;
    float categories_[kAudioCategoryCount] = {1.0f, 1.0f, 1.0f, 1.0f};
    bool muted_ = false;
    float stingerCap_ = 1.0f;
    std::unordered_map<std::string, std::string> clipCaptions_;
};

}  // namespace engine
