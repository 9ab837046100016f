#pragma once

#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Handle.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class Animation;
class Animator;

// Advances every Animator and Animation component in the animate phase (after the timers,
// before the late updates), in the order they were first shown, and owns the library of
// animation assets they load by name from <contentRoot>/animation/.
class AnimatorSystem final : public EngineModule {
public:
    explicit AnimatorSystem(std::string contentRoot);
    ~AnimatorSystem() override;
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    void OnAnimate() override;

    [[nodiscard]] AnimatorControllerLibrary& library() { return library_; }

    // Components register themselves when first shown; destroyed ones drop out by themselves.
    void Register(Animator& animator);
    void Register(Animation& animation);
    [[nodiscard]] std::size_t AnimatorCount() const;

private:
    AnimatorControllerLibrary library_;
    std::vector<Handle<Animator>> animators_;
    std::vector<Handle<Animation>> animations_;
};

}  // namespace engine
