/*
 * Edits a tween's shared state through a weak pointer. Each call locks it first, so the state
 * cannot vanish midway, and does nothing if the tween is gone. Setters return the handle for
 * chaining.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto state = state_.lock()) state->settings.ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Negative delays and NaN become 0, as both fail the comparison.
    if (auto state = state_.lock()) state->settings.delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (auto state = state_.lock()) {
        // Any negative count means endless: -5 is stored as -1.
        state->settings.loops = count < 0 ? -1 : count;
        state->settings.loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetSpeedBased(bool speedBased) {
    if (auto state = state_.lock()) state->settings.speedBased = speedBased;
    return *this;
}

TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
    if (auto state = state_.lock()) state->settings.ignoreTimeScale = ignore;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::string methodName) {
    if (auto state = state_.lock()) {
        state->settings.onComplete = std::move(methodName);
        // Clears a receiver set by an earlier call of the other overload.
        state->settings.onCompleteTarget = Handle<GameObject>();
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::string methodName, GameObject& receiver) {
    if (auto state = state_.lock()) {
        state->settings.onComplete = std::move(methodName);
        state->settings.onCompleteTarget = Handle<GameObject>(&receiver);
    }
    return *this;
}

void TweenHandle::Kill() {
    // Only marks the state; from here on IsActive and IsPlaying return false.
    if (auto state = state_.lock()) state->finished = true;
}

bool TweenHandle::IsActive() const {
    auto state = state_.lock();
    return state && !state->finished;
}

bool TweenHandle::IsPlaying() const {
    auto state = state_.lock();
    // A tween waiting for its delay is active but not yet started.
    return state && state->started && !state->finished;
}

}  // namespace engine
