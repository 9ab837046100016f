/*
 * Drives the backend from the scene. Sources register when they get a voice and listeners join a
 * list, both held through handles that may turn null, so each pass either checks or first prunes
 * them. OnRender does the per-frame work in a fixed order, while a change to any of the player's
 * volumes is pushed straight to every registered source through ApplyVolumes. One-shot sounds are
 * ordinary scene objects, tracked in a separate list until they finish.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

// Substituting the null backend means backend_ is never null, which is why the other methods use
// it unchecked.
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::OnAdded(Engine& engine) { engine_ = &engine; }

void AudioSystem::OnRender() {
    // With no live listener the backend is simply not given a new pose.
    if (AudioListener* listener = ActiveListener()) backend_->SetListener(listener->Pose());
    // A source that vanished without its destroy step (never woken) still leaves its voice here.
    std::erase_if(sources_, [this](const SourceEntry& entry) {
        if (entry.source.Get() != nullptr) return false;
        // The id comes from the entry because the source can no longer be asked for it.
        backend_->DestroyVoice(entry.voice);
        return true;
    });
    // Relies on the pruning above: each remaining handle still resolves, so there is no null check
    // here.
    for (const SourceEntry& entry : sources_) entry.source.Get()->SyncPosition(*backend_);
    // Sound runs on real time: the time scale neither freezes nor speeds it.
    if (engine_) backend_->Update(engine_->time().UnscaledDeltaTime());
    // Runs after Update so that a clip which ended in this frame is released in the same frame.
    ReleaseFinishedTemporaries();
}

namespace {

float Unit(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

void AudioSystem::SetMasterVolume(float volume) {
    master_ = Unit(volume);
    ApplyVolumes();
}

void AudioSystem::SetCategoryVolume(AudioCategory category, float volume) {
    const int index = static_cast<int>(category);
    if (index < 0 || index >= kAudioCategoryCount) return;
    categories_[index] = Unit(volume);
    ApplyVolumes();
}

void AudioSystem::SetMuted(bool muted) {
    muted_ = muted;
    ApplyVolumes();
}

void AudioSystem::SetStingerCap(float cap) {
    stingerCap_ = Unit(cap);
    ApplyVolumes();
}

float AudioSystem::CategoryVolume(AudioCategory category) const {
    const int index = static_cast<int>(category);
    // An unknown category counts as full volume, leaving the product in GainFor unchanged.
    return index >= 0 && index < kAudioCategoryCount ? categories_[index] : 1.0f;
}

float AudioSystem::GainFor(const AudioSource& source) const {
    if (muted_) return 0.0f;
    // The cap limits the source's own volume before the other gains. A stinger at 0.9 with cap
    // 0.5, master 0.8 and category 0.5 gives 0.5 x 0.8 x 0.5 = 0.2; without the stinger flag it
    // gives 0.36.
    const float own = source.stinger() ? std::min(source.volume(), stingerCap_) : source.volume();
    return own * master_ * CategoryVolume(source.category());
}

void AudioSystem::ApplyVolumes() {
    for (const SourceEntry& entry : sources_)
        if (AudioSource* source = entry.source.Get()) source->ApplyVolume(*backend_);
}

std::vector<AudioSystem::HeardCaption> AudioSystem::HeardCaptions(float floor) const {
    std::vector<HeardCaption> heard;
    for (const SourceEntry& entry : sources_) {
        const AudioSource* source = entry.source.Get();
        if (!source || !source->IsLive()) continue;
        const std::string* caption = &source->caption();
        // The source's own caption wins; the clip's caption is only a fallback, and a source with
        // neither is skipped.
        if (caption->empty()) {
            auto it = clipCaptions_.find(source->clipName());
            if (it == clipCaptions_.end()) continue;
            caption = &it->second;
        }
        const float gain = backend_->HeardGain(entry.voice);
        if (gain < floor) continue;
        heard.push_back(HeardCaption{*caption, source->category(), gain, source->transform().position()});
    }
    return heard;
}

void AudioSystem::SetClipCaption(const std::string& clipName, const std::string& caption) {
    // Erasing instead of storing an empty text keeps HeardCaptions from reporting a blank caption
    // for the clip.
    if (caption.empty()) {
        clipCaptions_.erase(clipName);
    } else {
        clipCaptions_[clipName] = caption;
    }
}

void AudioSystem::OnPause() {
    backend_->PauseAll();
    held_ = true;
}

void AudioSystem::Resume() {
    backend_->ResumeAll();
    held_ = false;
}

AudioSource* AudioSystem::PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, const glm::vec3& position,
                                          float volume) {
    if (!engine_) {
        Log::Warning("audio: PlayClipAtPoint needs the AudioSystem to be added to an engine");
        return nullptr;
    }
    if (!clip) {
        Log::Warning("audio: PlayClipAtPoint was given no clip");
        return nullptr;
    }
    GameObject* object = engine_->scene().CreateGameObject("One shot audio");
    object->transform().SetPosition(position);
    auto* source = object->AddComponent<AudioSource>();
    // Keeps the source from restarting the clip if it becomes live again; the explicit Play below
    // starts it once the settings are in place.
    source->SetPlayOnAwake(false);
    source->SetClip(std::move(clip));
    source->SetVolume(volume);
    source->SetSpatialBlend(1.0f);
    source->SetLoop(false);
    source->Play();
    // If Play was refused, the source is neither playing nor paused, so the next release pass
    // destroys the object.
    temporaries_.emplace_back(source);
    return source;
}

AudioSource* AudioSystem::PlayClipAtPoint(std::string_view clipName, const glm::vec3& position, float volume) {
    std::shared_ptr<const AudioClip> clip = library_.Get(clipName, "PlayClipAtPoint");
    if (!clip) return nullptr;  // the library has said why
    return PlayClipAtPoint(std::move(clip), position, volume);
}

AudioListener* AudioSystem::ActiveListener() const {
    // Walks from the latest enabled backwards. If A and then B were enabled and B's object is
    // hidden, A is used until B is live again.
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
        AudioListener* listener = it->Get();
        if (listener && listener->IsLive()) return listener;
    }
    return nullptr;
}

void AudioSystem::AddSource(AudioSource& source) { sources_.push_back(SourceEntry{Handle<AudioSource>(&source), source.voice()}); }

void AudioSystem::RemoveSource(AudioSource& source) {
    std::erase_if(sources_, [&](const SourceEntry& entry) {
        if (entry.source.Get() != &source) return false;
        backend_->DestroyVoice(entry.voice);
        return true;
    });
    std::erase_if(temporaries_, [&](const Handle<AudioSource>& h) { return h.Get() == &source; });
}

void AudioSystem::AddListener(AudioListener& listener) {
    // Removing first prevents duplicates and moves a re-enabled listener to the end, where
    // ActiveListener looks first.
    RemoveListener(listener);
    listeners_.emplace_back(&listener);
}

void AudioSystem::RemoveListener(AudioListener& listener) {
    std::erase_if(listeners_, [&](const Handle<AudioListener>& h) { return h.Get() == nullptr || h.Get() == &listener; });
}

void AudioSystem::ReleaseFinishedTemporaries() {
    if (!engine_) return;
    std::erase_if(temporaries_, [this](const Handle<AudioSource>& handle) {
        AudioSource* source = handle.Get();
        if (!source) return true;
        // A paused one-shot is kept, since it can still be resumed.
        if (source->isPlaying() || source->isPaused()) return false;
        GameObject* object = source->gameObject();
        // Game code may already have destroyed the object, so it is not destroyed twice.
        if (!object->isDestroyPending()) engine_->scene().Destroy(*object);
        return true;
    });
}

}  // namespace engine
