/*
 * Simulates playback without producing sound: each voice carries a state, a clip position and its
 * settings, and Update moves the position on by elapsed time. Play, stop and natural end are
 * written to a bounded event list, while pausing leaves no event. The hold set by PauseAll is
 * separate from each voice's own paused state, so ResumeAll does not wake voices that were paused
 * one by one. Calls naming an unknown voice do nothing, and queries on one return false or zero.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"

#include <cmath>

namespace engine {

VoiceId NullAudioBackend::CreateVoice() {
    const VoiceId id = nextVoice_++;
    voices_.emplace(id, Voice{});
    return id;
}

void NullAudioBackend::DestroyVoice(VoiceId voice) {
    Voice* v = FindMutable(voice);
    if (v == nullptr) {
        return;
    }
    // The event is recorded before the erase because it takes the clip name from the voice. A
    // paused voice also gets a Stop event here.
    if (v->state != VoiceState::Stopped) {
        Record(voice, EventKind::Stop, *v);
    }
    voices_.erase(voice);
}

void NullAudioBackend::SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) {
    Voice* v = FindMutable(voice);
    if (v == nullptr) {
        return;
    }
    // Stopping before the swap makes the Stop event carry the old clip's name. It also means a
    // playing voice never has its clip changed or removed under it.
    Stop(voice);
    v->clip = std::move(clip);
}

void NullAudioBackend::Play(VoiceId voice) {
    Voice* v = FindMutable(voice);
    if (v == nullptr || v->clip == nullptr) {
        return;
    }
    // A voice already playing or paused restarts from zero without a Stop event, so two Play calls
    // in a row give two Play events and a playCount of 2. During a hold the voice is marked as
    // playing but does not advance until ResumeAll.
    v->state = VoiceState::Playing;
    v->seconds = 0.0;
    ++v->playCount;
    Record(voice, EventKind::Play, *v);
}

void NullAudioBackend::Stop(VoiceId voice) {
    Voice* v = FindMutable(voice);
    if (v == nullptr || v->state == VoiceState::Stopped) {
        return;
    }
    Record(voice, EventKind::Stop, *v);
    v->state = VoiceState::Stopped;
    v->seconds = 0.0;
}

void NullAudioBackend::Pause(VoiceId voice) {
    Voice* v = FindMutable(voice);
    if (v != nullptr && v->state == VoiceState::Playing) {
        v->state = VoiceState::Paused;
    }
}

void NullAudioBackend::Unpause(VoiceId voice) {
    Voice* v = FindMutable(voice);
    if (v != nullptr && v->state == VoiceState::Paused) {
        v->state = VoiceState::Playing;
    }
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = FindMutable(voice)) v->settings.SetVolume(volume);
}

void NullAudioBackend::SetMute(VoiceId voice, bool mute) {
    if (Voice* v = FindMutable(voice)) v->settings.mute = mute;
}

void NullAudioBackend::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = FindMutable(voice)) v->settings.SetPitch(pitch);
}

void NullAudioBackend::SetLoop(VoiceId voice, bool loop) {
    if (Voice* v = FindMutable(voice)) v->settings.loop = loop;
}

void NullAudioBackend::SetSpatialBlend(VoiceId voice, float blend) {
    if (Voice* v = FindMutable(voice)) v->settings.SetSpatialBlend(blend);
}

void NullAudioBackend::SetPosition(VoiceId voice, const glm::vec3& position) {
    if (Voice* v = FindMutable(voice)) v->settings.position = position;
}

void NullAudioBackend::SetDistanceRange(VoiceId voice, float minDistance, float maxDistance) {
    if (Voice* v = FindMutable(voice)) v->settings.SetDistanceRange(minDistance, maxDistance);
}

void NullAudioBackend::SetListener(const ListenerPose& pose) { listener_ = pose; }

void NullAudioBackend::PauseAll() { held_ = true; }

void NullAudioBackend::ResumeAll() { held_ = false; }

void NullAudioBackend::Update(float realDeltaSeconds) {
    // The negated comparison rejects NaN along with zero and negative steps, so the position
    // cannot run backwards through time.
    if (held_ || !(realDeltaSeconds > 0.0f)) {
        return;
    }
    for (auto& [id, v] : voices_) {
        if (v.state != VoiceState::Playing) {
            continue;
        }
        // The clip needs no null check: Play refuses a voice without one, and SetClip stops the
        // voice before replacing it.
        const double length = v.clip->LengthSeconds();
        v.seconds += static_cast<double>(realDeltaSeconds) * v.settings.pitch;
        if (v.seconds < length) {
            continue;
        }
        if (v.settings.loop) {
            // The overshoot is carried into the next pass so loops keep time. In a 2 s clip at 1.9
            // s, a step of 0.25 s at pitch 2 gives 2.4 s, which wraps to 0.4 s.
            v.seconds = std::fmod(v.seconds, length);
            continue;
        }
        // Running out is logged as End, not Stop, which lets a reader of the events tell it from a
        // stop by call.
        Record(id, EventKind::End, v);
        v.state = VoiceState::Stopped;
        v.seconds = 0.0;
    }
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v != nullptr && v->state == VoiceState::Playing;
}

bool NullAudioBackend::IsPaused(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v != nullptr && v->state == VoiceState::Paused;
}

double NullAudioBackend::PlaybackSeconds(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v != nullptr ? v->seconds : 0.0;
}

bool NullAudioBackend::IsAudible(VoiceId voice) const {
    const Voice* v = Find(voice);
    // The hold is tested here but not in IsPlaying, so a held voice still reports playing while
    // being inaudible.
    return v != nullptr && !held_ && v->state == VoiceState::Playing && !v->settings.mute && v->settings.volume > 0.0f;
}

float NullAudioBackend::HeardGain(VoiceId voice) const {
    if (!IsAudible(voice)) {
        return 0.0f;
    }
    return Find(voice)->settings.Gain(listener_);
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it != voices_.end() ? &it->second : nullptr;
}

int NullAudioBackend::PlayCount(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v != nullptr ? v->playCount : 0;
}

NullAudioBackend::Voice* NullAudioBackend::FindMutable(VoiceId voice) {
    const auto it = voices_.find(voice);
    return it != voices_.end() ? &it->second : nullptr;
}

void NullAudioBackend::Record(VoiceId voice, EventKind kind, const Voice& state) {
    // Dropping the oldest event first keeps the list at no more than kMaxEvents entries in a long
    // run.
    if (events_.size() >= kMaxEvents) {
        events_.pop_front();
    }
    events_.push_back(Event{voice, kind, state.clip != nullptr ? state.clip->Name() : std::string()});
}

}  // namespace engine
