/*
 * Keeps every playback setting in the component and mirrors it into one backend voice. Setters
 * store the value first and forward it only when Backend() finds a voice, so settings made earlier
 * are held until EnsureVoice creates one and sends them all together. The clip is looked up by
 * name through ResolveClip, which remembers the name it last resolved and which Play calls again
 * before starting. Destruction hands the voice back through the system, after which the playback
 * calls do nothing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/VoiceSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace engine {
namespace {

// Refused plays are reported at most this often per source, as game code may retry every frame.
constexpr double kRefusalWarningSeconds = 1.0;

}  // namespace

// These bindings point at the members themselves, so a write through them goes round the clamping
// in the setters and the clip lookup in SetClipName. Awake and ResolveClip exist partly to catch
// up with such writes.
void AudioSource::Reflect(TypeBuilder<AudioSource>& type) {
    type.PathField("clip", &AudioSource::clipName_);
    type.Field("volume", &AudioSource::volume_);
    type.Field("category", &AudioSource::category_);
    type.Field("stinger", &AudioSource::stinger_);
    type.Field("caption", &AudioSource::caption_);
    type.Field("mute", &AudioSource::mute_);
    type.Field("pitch", &AudioSource::pitch_);
    type.Field("loop", &AudioSource::loop_);
    type.Field("playOnAwake", &AudioSource::playOnAwake_);
    type.Field("spatialBlend", &AudioSource::spatialBlend_);
    type.Field("minDistance", &AudioSource::minDistance_);
    type.Field("maxDistance", &AudioSource::maxDistance_);
    type.Method("Play", &AudioSource::Play);
    type.Method("Stop", &AudioSource::Stop);
    type.Method("Pause", &AudioSource::Pause);
    type.Method("UnPause", &AudioSource::UnPause);
}

void AudioSource::Awake() {
    // Scene files and copies write the fields directly; bring them into range once.
    NormaliseSettings();
    // Must follow the clamping, because creating the voice sends the stored settings to the
    // backend. A failure here is not final: Play tries again.
    EnsureVoice();
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    // The system destroys the voice along with its entry. Clearing voice_ afterwards makes
    // Backend() return null, so a late Stop or setter cannot reach a voice that is gone.
    if (AudioSystem* system = System()) system->RemoveSource(*this);
    voice_ = kNoVoice;
}

void AudioSource::Play() {
    if (!enabled()) {
        WarnRefusedPlay("the source is disabled");
        return;
    }
    const GameObject* object = gameObject();
    if (object->isDetached() || !object->activeInHierarchy()) {
        WarnRefusedPlay("its object is inactive");
        return;
    }
    // A source that woke before the engine had an AudioSystem gets its voice here.
    if (!EnsureVoice()) return;
    // The name may have been rewritten through reflection since it was last resolved.
    ResolveClip();
    AudioBackend& backend = *Backend();
    // The per-frame update runs only in the render phase, so without this the sound could start at
    // the place the object had a frame ago.
    SyncPosition(backend);
    backend.Play(voice_);
}

void AudioSource::Stop() {
    if (AudioBackend* backend = Backend()) backend->Stop(voice_);
}

void AudioSource::Pause() {
    if (AudioBackend* backend = Backend()) backend->Pause(voice_);
}

void AudioSource::UnPause() {
    if (AudioBackend* backend = Backend()) backend->Unpause(voice_);
}

bool AudioSource::isPlaying() const {
    const AudioBackend* backend = Backend();
    return backend && backend->IsPlaying(voice_);
}

bool AudioSource::isPaused() const {
    const AudioBackend* backend = Backend();
    return backend && backend->IsPaused(voice_);
}

bool AudioSource::isAudible() const {
    const AudioBackend* backend = Backend();
    return backend && backend->IsAudible(voice_);
}

double AudioSource::playbackTime() const {
    const AudioBackend* backend = Backend();
    return backend ? backend->PlaybackSeconds(voice_) : 0.0;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    clipName_ = clip_ ? clip_->Name() : std::string();
    // Recording the name as resolved makes ResolveClip return early on the next Play. Otherwise a
    // clip set from code but not held by the library would be replaced by a failed lookup.
    resolvedName_ = clipName_;
    resolved_ = true;
    if (AudioBackend* backend = Backend()) backend->SetClip(voice_, clip_);
}

void AudioSource::SetClipName(std::string_view name) {
    clipName_ = std::string(name);
    // Forces a fresh lookup even when the name is unchanged, which also replaces a clip set from
    // code under that name.
    resolved_ = false;
    if (System()) {
        ResolveClip();
        return;
    }
    // No system to resolve through yet: the old clip must not play on under the new name.
    clip_.reset();
}

void AudioSource::SetVolume(float volume) {
    // A scratch VoiceSettings does the clamping, so the range rule stays in one place. volume_
    // keeps the source's own value; the system's gains are multiplied in only on the way to the
    // voice.
    VoiceSettings settings;
    settings.SetVolume(volume);
    volume_ = settings.volume;
    if (AudioBackend* backend = Backend()) ApplyVolume(*backend);
}

void AudioSource::SetCategory(AudioCategory category) {
    category_ = category;
    if (AudioBackend* backend = Backend()) ApplyVolume(*backend);
}

void AudioSource::SetStinger(bool stinger) {
    stinger_ = stinger;
    if (AudioBackend* backend = Backend()) ApplyVolume(*backend);
}

float AudioSource::EffectiveVolume() const {
    const AudioSystem* system = System();
    return system ? system->GainFor(*this) : volume_;
}

void AudioSource::ApplyVolume(AudioBackend& backend) { backend.SetVolume(voice_, EffectiveVolume()); }

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (AudioBackend* backend = Backend()) backend->SetMute(voice_, mute_);
}

void AudioSource::SetPitch(float pitch) {
    VoiceSettings settings;
    settings.SetPitch(pitch);
    pitch_ = settings.pitch;
    if (AudioBackend* backend = Backend()) backend->SetPitch(voice_, pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (AudioBackend* backend = Backend()) backend->SetLoop(voice_, loop_);
}

void AudioSource::SetSpatialBlend(float blend) {
    VoiceSettings settings;
    settings.SetSpatialBlend(blend);
    spatialBlend_ = settings.spatialBlend;
    if (AudioBackend* backend = Backend()) backend->SetSpatialBlend(voice_, spatialBlend_);
}

void AudioSource::SetMinDistance(float distance) {
    // Written as a greater-than test so that NaN, which fails every comparison, ends at the floor
    // too.
    minDistance_ = distance > VoiceSettings::kMinDistanceFloor ? distance : VoiceSettings::kMinDistanceFloor;
    if (AudioBackend* backend = Backend()) backend->SetDistanceRange(voice_, minDistance_, maxDistance_);
}

void AudioSource::SetMaxDistance(float distance) {
    maxDistance_ = distance > VoiceSettings::kMinDistanceFloor ? distance : VoiceSettings::kMinDistanceFloor;
    if (AudioBackend* backend = Backend()) backend->SetDistanceRange(voice_, minDistance_, maxDistance_);
}

void AudioSource::SyncPosition(AudioBackend& backend) {
    if (voice_ == kNoVoice) return;
    const std::uint64_t version = transform().Version();
    // Skips the backend call while the transform is unchanged. The flag is needed beside the
    // version because syncedVersion_ starts at 0, which alone could pass for a position already
    // sent.
    if (positionSynced_ && version == syncedVersion_) return;
    backend.SetPosition(voice_, transform().position());
    syncedVersion_ = version;
    positionSynced_ = true;
}

// Asked of the engine on each call rather than cached, so a system added after this source woke is
// still found.
AudioSystem* AudioSource::System() const { return engine().GetModule<AudioSystem>(); }

AudioBackend* AudioSource::Backend() const {
    if (voice_ == kNoVoice) return nullptr;
    AudioSystem* system = System();
    return system ? &system->backend() : nullptr;
}

bool AudioSource::EnsureVoice() {
    if (voice_ != kNoVoice) return true;
    AudioSystem* system = System();
    if (!system) {
        if (!warnedNoSystem_) {
            warnedNoSystem_ = true;
            Log::Warning(Describe() + ": the engine has no AudioSystem, so the source stays silent");
        }
        return false;
    }
    AudioBackend& backend = system->backend();
    voice_ = backend.CreateVoice();
    // A new voice has not been given a position, so the next sync must send one even if the
    // transform has not moved.
    positionSynced_ = false;
    ApplySettings(backend);
    // Comes after CreateVoice because the system copies voice() into its entry and later destroys
    // the voice by that copy.
    system->AddSource(*this);
    ResolveClip();
    return true;
}

void AudioSource::ResolveClip() {
    // A failed lookup counts as resolved as well, with a null clip, so repeated Play calls under a
    // missing name do not ask the library again. Only a changed name or SetClipName reopens the
    // question.
    if (resolved_ && resolvedName_ == clipName_) return;
    AudioSystem* system = System();
    if (!system) return;
    clip_ = system->library().Get(clipName_, Describe());
    resolvedName_ = clipName_;
    resolved_ = true;
    if (voice_ != kNoVoice) system->backend().SetClip(voice_, clip_);
}

void AudioSource::ApplySettings(AudioBackend& backend) {
    ApplyVolume(backend);
    backend.SetMute(voice_, mute_);
    backend.SetPitch(voice_, pitch_);
    backend.SetLoop(voice_, loop_);
    backend.SetSpatialBlend(voice_, spatialBlend_);
    backend.SetDistanceRange(voice_, minDistance_, maxDistance_);
    // An unresolved clip is left out here; EnsureVoice calls ResolveClip shortly afterwards, and
    // that sends it.
    if (resolved_) backend.SetClip(voice_, clip_);
    SyncPosition(backend);
}

void AudioSource::NormaliseSettings() {
    VoiceSettings settings;
    settings.SetVolume(volume_);
    settings.SetPitch(pitch_);
    settings.SetSpatialBlend(spatialBlend_);
    settings.SetDistanceRange(minDistance_, maxDistance_);
    volume_ = settings.volume;
    pitch_ = settings.pitch;
    spatialBlend_ = settings.spatialBlend;
    minDistance_ = settings.minDistance;
    maxDistance_ = settings.maxDistance;
}

void AudioSource::WarnRefusedPlay(const char* reason) {
    const double now = time().UnscaledNow();
    // Measured in unscaled time, so a stopped time scale does not hold warnings back. Suppressed
    // refusals leave the stamp alone: after a warning at 10.0 s, a refusal at 10.4 s is silent and
    // one at 11.0 s is logged. The far negative start value lets the first one through.
    if (now - lastRefusalWarning_ < kRefusalWarningSeconds) return;
    lastRefusalWarning_ = now;
    Log::Warning(Describe() + ": Play ignored: " + reason);
}

}  // namespace engine
