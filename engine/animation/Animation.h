#pragma once

#include "engine/animation/PoseWriter.h"
#include "engine/core/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClip;
class AnimatorController;
template <class T>
class TypeBuilder;

// The older clip-list player: plays one clip of an animation asset (content/animation/<asset>.json)
// at a time on its object's local pose, on game time, with the clip's events. Play(name) stops
// the clip playing and plays that one from its start; Play() plays the default clip (the first
// clip of the asset unless defaultClip names another); Stop() stops and keeps the pose. A clip
// that does not loop stops at its end, holding its last pose. With playAutomatically the
// default clip starts each time the component becomes live. Poses are offsets on the base pose
// (see PoseWriter); nothing is written while it is stopped, disabled or hidden.
class Animation final : public Component {
public:
    bool playAutomatically = true;

    static void Reflect(TypeBuilder<Animation>& type);

    void Awake() override;
    void OnEnable() override;

    // False (with a warning) when there is no such clip.
    bool Play();
    bool Play(std::string_view clipName);
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return playing_; }
    [[nodiscard]] bool IsPlaying(std::string_view clipName) const;
    // Seconds at speed 1; 0 (with a warning) when there is no such clip.
    [[nodiscard]] float DefaultClipLength() const;
    [[nodiscard]] float ClipLength(std::string_view clipName) const;
    [[nodiscard]] std::string DefaultClipName() const;
    // Replaces the asset (stops playing). False when it cannot be loaded.
    bool SetAsset(const std::string& assetName);

    // Engine side: one frame of the animate phase (AnimatorSystem).
    void AnimateFrame();

private:
    bool PlayByName(const std::string& clipName) { return Play(clipName); }
    const AnimatorController* EnsureAsset();
    const AnimationClip* FindClip(std::string_view clipName, const char* operation) const;

    std::string assetName_;
    std::string defaultClip_;
    const AnimatorController* asset_ = nullptr;
    bool assetTried_ = false;
    bool registered_ = false;
    const AnimationClip* current_ = nullptr;
    double time_ = 0.0;  // normalised, unbounded (see AnimationClip)
    bool playing_ = false;
    PoseWriter pose_;
    mutable std::vector<std::string> warned_;
};

}  // namespace engine
