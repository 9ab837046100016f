/*
 * Keeps handles to the registered components and advances them once per OnAnimate, animators
 * before animations. Handles that no longer resolve are skipped during the pass and erased after
 * it.
 */
#include "engine/animation/AnimatorSystem.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

#include <algorithm>

namespace engine {

AnimatorSystem::AnimatorSystem(std::string contentRoot) : library_(std::move(contentRoot)) {}

AnimatorSystem::~AnimatorSystem() = default;

void AnimatorSystem::Register(Animator& animator) { animators_.emplace_back(&animator); }

void AnimatorSystem::Register(Animation& animation) { animations_.emplace_back(&animation); }

// Dead handles stay listed until the next OnAnimate, so the vector's size could be too high.
std::size_t AnimatorSystem::AnimatorCount() const {
    return static_cast<std::size_t>(
        std::count_if(animators_.begin(), animators_.end(), [](const Handle<Animator>& h) { return h.Get() != nullptr; }));
}

void AnimatorSystem::OnAnimate() {
    // Components registered by animation events (objects shown by them) start next frame.
    const std::size_t animatorCount = animators_.size();
    // Goes by index because a registration during AnimateFrame may reallocate the vector, which
    // would invalidate iterators.
    for (std::size_t i = 0; i < animatorCount; ++i)
        if (Animator* animator = animators_[i].Get()) animator->AnimateFrame();
    const std::size_t animationCount = animations_.size();
    for (std::size_t i = 0; i < animationCount; ++i)
        if (Animation* animation = animations_[i].Get()) animation->AnimateFrame();
    // Erasing shifts the elements, so it waits until both loops are done.
    std::erase_if(animators_, [](const Handle<Animator>& h) { return h.Get() == nullptr; });
    std::erase_if(animations_, [](const Handle<Animation>& h) { return h.Get() == nullptr; });
}

}  // namespace engine
