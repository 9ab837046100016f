/*
 * Advances a single clip in normalised time and turns it into events and pose offsets. Awake
 * registers the component with AnimatorSystem, which drives AnimateFrame; Play only sets the clip,
 * time and flag that the next AnimateFrame reads. The asset is looked up by whichever call needs
 * it first, through EnsureAsset. current_ points into the clips of asset_, so the two must be
 * replaced together, as SetAsset does.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"

#include <algorithm>
#include <optional>

namespace engine {

void Animation::Reflect(TypeBuilder<Animation>& type) {
    type.Field("asset", &Animation::assetName_)
        .Field("defaultClip", &Animation::defaultClip_)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Method("Play", static_cast<bool (Animation::*)()>(&Animation::Play))
        .Method("PlayClip", &Animation::PlayByName)
        .Method("Stop", &Animation::Stop);
}

void Animation::Awake() {
    if (!registered_) {
        registered_ = true;
        if (auto* system = engine().GetModule<AnimatorSystem>()) {
            system->Register(*this);
        } else {
            Log::Warning(Describe() + ": the engine has no AnimatorSystem module; the animation stays still");
        }
    }
    EnsureAsset();
}

void Animation::OnEnable() {
    // Asking for the asset first keeps a component without one silent; Play would log a missing
    // clip.
    if (playAutomatically && EnsureAsset()) Play();
}

const AnimatorController* Animation::EnsureAsset() {
    // One attempt per SetAsset: a failure is remembered as null, so later calls do not repeat the
    // lookup.
    if (assetTried_) return asset_;
    assetTried_ = true;
    if (assetName_.empty()) return nullptr;
    auto* system = engine().GetModule<AnimatorSystem>();
    asset_ = system ? system->library().Get(assetName_) : nullptr;
    return asset_;
}

bool Animation::SetAsset(const std::string& assetName) {
    assetName_ = assetName;
    assetTried_ = false;
    asset_ = nullptr;
    current_ = nullptr;
    playing_ = false;
    return EnsureAsset() != nullptr;
}

std::string Animation::DefaultClipName() const {
    const AnimatorController* asset = const_cast<Animation*>(this)->EnsureAsset();
    // A configured name wins even when the asset lacks it; FindClip then reports it.
    if (!defaultClip_.empty()) return defaultClip_;
    if (asset && !asset->clips().empty()) return asset->clips().front().name;
    return {};
}

const AnimationClip* Animation::FindClip(std::string_view clipName, const char* operation) const {
    const AnimatorController* asset = const_cast<Animation*>(this)->EnsureAsset();
    const int index = asset ? asset->FindClip(clipName) : -1;
    if (index >= 0) return &asset->clips()[index];
    const std::string key(clipName);
    // The key is the clip name alone, so a missing name is reported once, with the operation that
    // met it first.
    if (std::find(warned_.begin(), warned_.end(), key) == warned_.end()) {
        warned_.push_back(key);
        Log::Warning(Describe() + ": " + operation + ": no clip '" + key + "' in animation asset '" + assetName_ + "'");
    }
    return nullptr;
}

bool Animation::Play() { return Play(DefaultClipName()); }

bool Animation::Play(std::string_view clipName) {
    const AnimationClip* clip = FindClip(clipName, "Play");
    // A failed lookup leaves the clip already playing untouched.
    if (!clip) return false;
    current_ = clip;
    time_ = 0.0;
    playing_ = true;
    return true;
}

void Animation::Stop() { playing_ = false; }

bool Animation::IsPlaying(std::string_view clipName) const { return playing_ && current_ && current_->name == clipName; }

float Animation::DefaultClipLength() const {
    const AnimationClip* clip = FindClip(DefaultClipName(), "DefaultClipLength");
    return clip ? clip->length : 0.0f;
}

float Animation::ClipLength(std::string_view clipName) const {
    const AnimationClip* clip = FindClip(clipName, "ClipLength");
    return clip ? clip->length : 0.0f;
}

void Animation::AnimateFrame() {
    if (!IsLive() || !playing_ || !current_) return;
    const AnimationClip& clip = *current_;
    const double previous = time_;
    // Seconds become a share of the clip: 0.5 s of a 2 s clip adds 0.25.
    time_ += static_cast<double>(time().DeltaTime()) / clip.length;

    std::vector<const AnimationEvent*> due;
    // The range includes previous but not time_, so an event exactly on a frame boundary is sent
    // by the later frame and not twice.
    clip.EventsBetween(previous, time_, clip.loop, due);
    for (const AnimationEvent* event : due) {
        if (!SendAnimationEvent(*gameObject(), event->method)) {
            const std::string key = "event:" + event->method;
            if (std::find(warned_.begin(), warned_.end(), key) == warned_.end()) {
                warned_.push_back(key);
                Log::Warning(Describe() + ": no component has a parameterless method '" + event->method +
                             "' for the event of clip '" + clip.name + "'");
            }
        }
        // The event may have stopped, replaced or hidden the clip.
        if (!IsLive() || !playing_ || current_ != &clip) return;
    }

    const float phase = AnimationClip::Phase(time_, clip.loop);
    std::optional<glm::vec3> position;
    std::optional<glm::vec3> rotation;
    if (!clip.position.Empty()) position = clip.position.Evaluate(phase);
    if (!clip.rotation.Empty()) rotation = clip.rotation.Evaluate(phase);
    pose_.Write(transform(), position, rotation);
    // Tested after the write, so a step from 0.9 to 1.15 still writes the pose at phase 1 before
    // playing ends.
    if (!clip.loop && time_ >= 1.0) playing_ = false;
}

}  // namespace engine
