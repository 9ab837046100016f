/*
 * Plays voices through OpenAL, where a voice is a lasting record of clip, settings and state, and
 * a device source is lent to it only while it plays or is paused. Play fetches the clip's cached
 * buffer, borrows a source and pushes the settings; stopping or running out returns the source to
 * a spare list. Gain is computed on the CPU and OpenAL is left to pan. Update must be called
 * regularly: it retires finished voices, applies the latest listener pose and frees buffers of
 * clips that are gone. A global hold freezes the sources without changing what each voice is meant
 * to be doing.
 */
#include "engine/audio/openal/OpenALBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceSettings.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <glm/geometric.hpp>

#include <unordered_map>
#include <vector>

namespace engine {
namespace {

// What the voice was told to do, not what the device is doing: a Playing voice may be frozen by
// the global hold, or may have run out without being retired yet.
enum class VoiceState { Stopped, Playing, Paused };

struct Voice {
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    VoiceState state = VoiceState::Stopped;
    // 0 means no source. Stopped voices have none, while Playing and Paused ones have one; the
    // methods below rely on this when they use it unchecked.
    ALuint source = 0;
};

// The cache holds its clip weakly, so an uploaded buffer does not keep the samples in memory once
// their other owners let go.
struct CachedBuffer {
    std::weak_ptr<const AudioClip> clip;
    ALuint buffer = 0;
};

// Below this distance the voice counts as being at the listener, since normalizing a near-zero
// vector gives a meaningless direction or NaN.
constexpr float kDirectionEpsilon = 1e-4f;

}  // namespace

struct OpenALBackend::Impl {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::string deviceName;
    bool hasSourceRadius = false;

    std::unordered_map<VoiceId, Voice> voices;
    // Keyed by address; the weak pointer tells a live clip from a later one at the same address.
    std::unordered_map<const AudioClip*, CachedBuffer> buffers;
    // Stopped sources with no buffer attached, kept for the next voice that plays.
    std::vector<ALuint> spareSources;
    int sourcesInUse = 0;
    bool warnedNoSource = false;
    ListenerPose listener;
    VoiceId nextVoice = 1;
    // Set between PauseAll and ResumeAll. While it is set, Play and Unpause only record the wish
    // and leave the source silent.
    bool held = false;

    ~Impl();

    Voice* Find(VoiceId id) {
        const auto it = voices.find(id);
        return it != voices.end() ? &it->second : nullptr;
    }
    const Voice* Find(VoiceId id) const {
        const auto it = voices.find(id);
        return it != voices.end() ? &it->second : nullptr;
    }

    // A voice without a source reads as stopped, so callers need no check of their own.
    static ALint SourceState(const Voice& v) {
        if (v.source == 0) {
            return AL_STOPPED;
        }
        ALint state = AL_STOPPED;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        return state;
    }

    // A playing voice whose device source ran to the end of a non-looping clip.
    static bool HasEnded(const Voice& v) { return v.state == VoiceState::Playing && SourceState(v) == AL_STOPPED; }

    // Gives the voice a source, keeping the one it has, then trying the spare list, then the
    // device. Returns false when the device has no more to give.
    bool AcquireSource(Voice& v) {
        if (v.source != 0) {
            return true;
        }
        if (!spareSources.empty()) {
            // A spare source keeps the listener-relative and roll-off setup it got when it was
            // made, so only new sources need it.
            v.source = spareSources.back();
            spareSources.pop_back();
        } else {
            // Clears any older error, so that the check below reports on alGenSources alone.
            alGetError();
            ALuint source = 0;
            alGenSources(1, &source);
            if (alGetError() != AL_NO_ERROR || source == 0) {
                // Once until a source comes free again, not once per frame.
                if (!warnedNoSource) {
                    Log::Warning("audio: no free OpenAL source (" + std::to_string(sourcesInUse) +
                                 " in use), clip '" + (v.clip ? v.clip->Name() : std::string()) + "' is not played");
                    warnedNoSource = true;
                }
                return false;
            }
            v.source = source;
            // Every voice is placed relative to the listener; gains come from VoiceSettings.
            alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
        }
        ++sourcesInUse;
        return true;
    }

    // The source is stopped first because OpenAL refuses to change the buffer of a playing or
    // paused one. Detaching the buffer matters too: an attached buffer cannot be deleted, and the
    // spare source would block its clip's clean-up.
    void ReleaseSource(Voice& v) {
        if (v.source == 0) {
            return;
        }
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);
        spareSources.push_back(v.source);
        v.source = 0;
        --sourcesInUse;
        warnedNoSource = false;
    }

    // Returns the buffer holding the clip's samples, uploading them on first use, so voices
    // sharing a clip share one buffer. The clip must not be null. Gives 0 when the upload fails,
    // and the failure is not cached, so the next Play tries again.
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
        const auto it = buffers.find(clip.get());
        if (it != buffers.end()) {
            if (it->second.clip.lock() == clip) {
                return it->second.buffer;
            }
            // The entry belongs to a dead clip whose address has been used again, so its samples
            // are the wrong ones.
            alDeleteBuffers(1, &it->second.buffer);
            buffers.erase(it);
        }
        alGetError();
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        const ALenum format = clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        const auto bytes = static_cast<ALsizei>(clip->Samples().size() * sizeof(std::int16_t));
        alBufferData(buffer, format, clip->Samples().data(), bytes, clip->SampleRate());
        if (alGetError() != AL_NO_ERROR) {
            Log::Warning("audio: clip '" + clip->Name() + "' could not be uploaded to the OpenAL device");
            alDeleteBuffers(1, &buffer);
            return 0;
        }
        buffers.emplace(clip.get(), CachedBuffer{clip, buffer});
        return buffer;
    }

    // Buffers of clips nobody holds any more; a voice keeps its clip alive while its source
    // has the buffer attached, so these are never attached.
    void DropUnusedBuffers() {
        for (auto it = buffers.begin(); it != buffers.end();) {
            if (it->second.clip.expired()) {
                alDeleteBuffers(1, &it->second.buffer);
                // erase returns the following entry, which keeps the loop valid while it removes.
                it = buffers.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Pushes all settings to the source at once. Without a source it does nothing: the values wait
    // in the voice, and Play applies them.
    void ApplySettings(const Voice& v) {
        if (v.source == 0) {
            return;
        }
        const VoiceSettings& s = v.settings;
        alSourcef(v.source, AL_GAIN, s.Gain(listener));
        alSourcef(v.source, AL_PITCH, s.pitch);
        alSourcei(v.source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
        // Direction only (distance is in the gain): a 2D voice sits on the listener. With the
        // source-radius extension a partly 3D voice is spread wider the more 2D it is; without
        // it the voice is panned once it is mostly 3D.
        glm::vec3 local = listener.ToListenerSpace(s.position);
        local.z = -local.z;  // OpenAL's listener looks down -z
        glm::vec3 alPosition(0.0f);
        float radius = 0.0f;
        if (s.spatialBlend > 0.0f && glm::length(local) > kDirectionEpsilon) {
            if (hasSourceRadius) {
                alPosition = glm::normalize(local);
                // A blend of 0.25 gives radius 0.75, a wide spread; a blend of 1 gives 0, a point
                // in its direction.
                radius = 1.0f - s.spatialBlend;
            } else if (s.spatialBlend >= 0.5f) {
                alPosition = glm::normalize(local);
            }
        }
        alSource3f(v.source, AL_POSITION, alPosition.x, alPosition.y, alPosition.z);
        if (hasSourceRadius) {
            // Written even when it is 0, since a reused source may still carry the radius of its
            // previous voice.
            alSourcef(v.source, AL_SOURCE_RADIUS, radius);
        }
    }

    // Gives back the sources of voices that ran out. It changes entries but does not erase them,
    // so the voices can be played again.
    void RetireEnded() {
        for (auto& [id, v] : voices) {
            if (HasEnded(v)) {
                v.state = VoiceState::Stopped;
                ReleaseSource(v);
            }
        }
    }
};

// Also cleans up after an Open that failed halfway, hence the null checks. The order matters:
// sources go before the buffers attached to them, both need the context to be current, and the
// device closes last.
OpenALBackend::Impl::~Impl() {
    if (context != nullptr) {
        alcMakeContextCurrent(context);
        for (auto& [id, v] : voices) {
            if (v.source != 0) alDeleteSources(1, &v.source);
        }
        for (ALuint source : spareSources) alDeleteSources(1, &source);
        for (auto& [clip, cached] : buffers) alDeleteBuffers(1, &cached.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device != nullptr) {
        alcCloseDevice(device);
    }
}

OpenALBackend::OpenALBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here, where Impl is a complete type, as the unique_ptr needs that to delete it.
OpenALBackend::~OpenALBackend() = default;

std::string OpenALBackend::Description() const {
    const ALCchar* device = impl_->device ? alcGetString(impl_->device, ALC_DEVICE_SPECIFIER) : nullptr;
    const ALchar* renderer = alGetString(AL_RENDERER);
    return std::string("OpenAL ") + (renderer ? renderer : "") + " on " + (device ? device : "an unnamed device");
}

std::unique_ptr<OpenALBackend> OpenALBackend::Open(const std::string& deviceName, std::string* error) {
    auto impl = std::make_unique<Impl>();
    // A null name asks OpenAL for the default device.
    impl->device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (impl->device == nullptr) {
        if (error != nullptr) {
            *error = deviceName.empty() ? "no default OpenAL device could be opened"
                                        : "OpenAL device '" + deviceName + "' could not be opened";
        }
        return nullptr;
    }
    impl->context = alcCreateContext(impl->device, nullptr);
    // On failure the local Impl is destroyed on return, which releases the device and any context
    // already made.
    if (impl->context == nullptr || alcMakeContextCurrent(impl->context) == ALC_FALSE) {
        if (error != nullptr) *error = "no OpenAL context could be made on the device";
        return nullptr;
    }
    const ALCchar* name = alcGetString(impl->device, ALC_DEVICE_SPECIFIER);
    impl->deviceName = name != nullptr ? name : deviceName;
    impl->hasSourceRadius = alIsExtensionPresent("AL_EXT_SOURCE_RADIUS") == AL_TRUE;
    // Attenuation is computed by VoiceSettings so both backends agree; OpenAL only pans.
    alDistanceModel(AL_NONE);
    return std::unique_ptr<OpenALBackend>(new OpenALBackend(std::move(impl)));
}

// Takes no device source yet, so idle voices cost nothing from the device's limited supply.
VoiceId OpenALBackend::CreateVoice() {
    const VoiceId id = impl_->nextVoice++;
    impl_->voices.emplace(id, Voice{});
    return id;
}

void OpenALBackend::DestroyVoice(VoiceId voice) {
    Voice* v = impl_->Find(voice);
    if (v == nullptr) {
        return;
    }
    // Must come before the erase, or the source would be lost to the spare list and stay counted
    // as in use.
    impl_->ReleaseSource(*v);
    impl_->voices.erase(voice);
}

void OpenALBackend::SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) {
    Voice* v = impl_->Find(voice);
    if (v == nullptr) {
        return;
    }
    v->state = VoiceState::Stopped;
    // The source lets go of the old buffer before the old clip is released; DropUnusedBuffers
    // relies on this order.
    impl_->ReleaseSource(*v);
    v->clip = std::move(clip);
}

// Starts the clip from its beginning, also when the voice is already playing or paused. If the
// buffer cannot be had, the voice is left as it was; if no source is free, it becomes Stopped.
void OpenALBackend::Play(VoiceId voice) {
    Voice* v = impl_->Find(voice);
    if (v == nullptr || v->clip == nullptr) {
        return;
    }
    const ALuint buffer = impl_->BufferFor(v->clip);
    if (buffer == 0) {
        return;
    }
    if (!impl_->AcquireSource(*v)) {
        v->state = VoiceState::Stopped;
        return;
    }
    // A buffer can only be attached to a stopped source.
    alSourceStop(v->source);
    alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
    impl_->ApplySettings(*v);
    if (impl_->held) {
        // Rewinding puts the source in the initial state, not the stopped one, so HasEnded does
        // not take the waiting voice for a finished one. ResumeAll then starts it.
        alSourceRewind(v->source);
    } else {
        alSourcePlay(v->source);
    }
    v->state = VoiceState::Playing;
}

void OpenALBackend::Stop(VoiceId voice) {
    Voice* v = impl_->Find(voice);
    if (v == nullptr || v->state == VoiceState::Stopped) {
        return;
    }
    v->state = VoiceState::Stopped;
    impl_->ReleaseSource(*v);
}

void OpenALBackend::Pause(VoiceId voice) {
    Voice* v = impl_->Find(voice);
    if (v == nullptr || v->state != VoiceState::Playing) {
        return;
    }
    // A clip that already ran out is over, not paused; unpausing must not replay it.
    if (Impl::HasEnded(*v)) {
        v->state = VoiceState::Stopped;
        impl_->ReleaseSource(*v);
        return;
    }
    // During a hold the source is already silent; the changed state makes ResumeAll pass this
    // voice over.
    v->state = VoiceState::Paused;
    alSourcePause(v->source);
}

void OpenALBackend::Unpause(VoiceId voice) {
    Voice* v = impl_->Find(voice);
    if (v == nullptr || v->state != VoiceState::Paused) {
        return;
    }
    v->state = VoiceState::Playing;
    // During a hold only the state changes, and ResumeAll starts the source later.
    if (!impl_->held) {
        alSourcePlay(v->source);
    }
}

// Like the other setters, ignores an unknown id, stores the value for later plays and applies it
// at once if the voice has a source.
void OpenALBackend::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = impl_->Find(voice)) {
        v->settings.SetVolume(volume);
        impl_->ApplySettings(*v);
    }
}

void OpenALBackend::SetMute(VoiceId voice, bool mute) {
    if (Voice* v = impl_->Find(voice)) {
        v->settings.mute = mute;
        impl_->ApplySettings(*v);
    }
}

void OpenALBackend::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = impl_->Find(voice)) {
        v->settings.SetPitch(pitch);
        impl_->ApplySettings(*v);
    }
}

void OpenALBackend::SetLoop(VoiceId voice, bool loop) {
    if (Voice* v = impl_->Find(voice)) {
        v->settings.loop = loop;
        impl_->ApplySettings(*v);
    }
}

void OpenALBackend::SetSpatialBlend(VoiceId voice, float blend) {
    if (Voice* v = impl_->Find(voice)) {
        v->settings.SetSpatialBlend(blend);
        impl_->ApplySettings(*v);
    }
}

void OpenALBackend::SetPosition(VoiceId voice, const glm::vec3& position) {
    if (Voice* v = impl_->Find(voice)) {
        v->settings.position = position;
        impl_->ApplySettings(*v);
    }
}

void OpenALBackend::SetDistanceRange(VoiceId voice, float minDistance, float maxDistance) {
    if (Voice* v = impl_->Find(voice)) {
        v->settings.SetDistanceRange(minDistance, maxDistance);
        impl_->ApplySettings(*v);
    }
}

void OpenALBackend::SetListener(const ListenerPose& pose) {
    // Voices are re-aimed in Update, once per frame rather than once per listener write.
    impl_->listener = pose;
}

void OpenALBackend::PauseAll() {
    if (impl_->held) {
        return;
    }
    // Finished voices must be retired first. Left as Playing with a stopped source, they would be
    // started again from the beginning by ResumeAll.
    impl_->RetireEnded();
    for (auto& [id, v] : impl_->voices) {
        if (v.state == VoiceState::Playing) alSourcePause(v.source);
    }
    impl_->held = true;
}

void OpenALBackend::ResumeAll() {
    if (!impl_->held) {
        return;
    }
    impl_->held = false;
    // Voices paused one by one stay paused, because only those still marked Playing are started.
    for (auto& [id, v] : impl_->voices) {
        if (v.state == VoiceState::Playing) alSourcePlay(v.source);
    }
}

void OpenALBackend::Update(float realDeltaSeconds) {
    if (!impl_->held) {
        impl_->RetireEnded();
    }
    // Runs during a hold too, so voices already have the right gain and direction when they
    // resume.
    for (auto& [id, v] : impl_->voices) {
        impl_->ApplySettings(v);
    }
    impl_->DropUnusedBuffers();
}

// Asks the device as well, so a clip that ran out reads as finished before Update retires it. A
// voice frozen by the hold still counts as playing.
bool OpenALBackend::IsPlaying(VoiceId voice) const {
    const Voice* v = impl_->Find(voice);
    return v != nullptr && v->state == VoiceState::Playing && !Impl::HasEnded(*v);
}

bool OpenALBackend::IsPaused(VoiceId voice) const {
    const Voice* v = impl_->Find(voice);
    return v != nullptr && v->state == VoiceState::Paused;
}

double OpenALBackend::PlaybackSeconds(VoiceId voice) const {
    const Voice* v = impl_->Find(voice);
    if (v == nullptr || v->state == VoiceState::Stopped || Impl::HasEnded(*v)) {
        return 0.0;
    }
    ALfloat seconds = 0.0f;
    // The offset within the clip, so a looping voice starts again from 0 on each pass. Paused
    // voices report where they stopped.
    alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

// Distance is not considered: a far-off voice counts as audible, and HeardGain tells how loud it
// is.
bool OpenALBackend::IsAudible(VoiceId voice) const {
    const Voice* v = impl_->Find(voice);
    return v != nullptr && !impl_->held && IsPlaying(voice) && !v->settings.mute && v->settings.volume > 0.0f;
}

float OpenALBackend::HeardGain(VoiceId voice) const {
    if (!IsAudible(voice)) {
        return 0.0f;
    }
    // Find cannot return null here, as IsAudible has just found the voice.
    return impl_->Find(voice)->settings.Gain(impl_->listener);
}

const std::string& OpenALBackend::DeviceName() const { return impl_->deviceName; }

int OpenALBackend::SourceCount() const {
    // Sources are made only when no spare is left and are kept until shutdown, so this is also the
    // largest number in use at one time so far.
    return impl_->sourcesInUse + static_cast<int>(impl_->spareSources.size());
}

// Buffers of clips that are gone are still counted until the next Update, unless Play replaces
// them first.
int OpenALBackend::BufferCount() const { return static_cast<int>(impl_->buffers.size()); }

}  // namespace engine
