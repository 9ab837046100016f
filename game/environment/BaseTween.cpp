#include "game/environment/BaseTween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace game {

void BaseTween::Start() {
    if (!runOnStart) return;
    currentParam_ = TransitionParams{duration, delay, easing};
    startTransition();
}

void BaseTween::OnEnable() { Run(); }

void BaseTween::OnDisable() { StopClock(); }

void BaseTween::OnDestroy() { StopClock(); }

void BaseTween::start(bool forward, int trIndex) {
    if (trIndex != -1 && trIndex >= 0 && trIndex < static_cast<int>(transitionParams.size())) {
        currentParam_ = transitionParams[static_cast<std::size_t>(trIndex)];
    } else {
        currentParam_ = TransitionParams{duration, delay, easing};
    }
    t_ = forward ? 0.0f : currentParam_.duration;
    dir_ = forward ? 1 : -1;
    startTransition();
}

void BaseTween::startTransition() {
    if (currentParam_.delay > 0.0f) {
        // The wait is the component's own delay, also when a timing set of the list is in use.
        Invoke("delayStart", delay);
    } else {
        currentParam_.delay = 0.0f;
        isRunning_ = true;
    }
    // A run under way carries on from the new start.
    Run();
}

void BaseTween::delayStart() {
    isRunning_ = true;
    Run();
}

void BaseTween::StopClock() {
    clock_.Kill();
    clock_ = {};
    ++run_;
}

void BaseTween::Run() {
    StopClock();
    if (!isRunning_ || !IsLive()) return;
    const float end = dir_ > 0 ? currentParam_.duration : 0.0f;
    // Already at or past the end of this direction: the first pass completes.
    const float seconds = std::max(0.0f, (end - t_) * static_cast<float>(dir_));
    const float to = t_ + seconds * static_cast<float>(dir_);
    const engine::Handle<BaseTween> self(this);
    const uint64_t run = run_;
    clock_ = engine::Tweens::Value(*gameObject(), t_, to, seconds, [self, run](float t) {
                 if (BaseTween* tween = self.Get()) tween->Advance(t, run);
             }).SetEase(engine::Ease::Linear);
}

void BaseTween::Advance(float t, uint64_t run) {
    if (run != run_ || !isRunning_) return;
    t_ = t;
    const bool complete = dir_ > 0 ? t_ >= currentParam_.duration : t_ <= 0.0f;
    if (!complete) {
        ApplyValueAt(t_);
        return;
    }
    Complete();
}

void BaseTween::Complete() {
    StopClock();
    const bool forward = dir_ > 0;
    if (forward) resetPositionToEnd();
    else resetPositionToBegin();
    switch (type) {
        case TweenType::Once:
            isRunning_ = false;
            completeAction.Invoke();
            completeAction.RemoveAllListeners();
            break;
        case TweenType::Loop:
            // Each direction restarts from its own beginning (a reverse loop from the end).
            t_ = forward ? 0.0f : currentParam_.duration;
            if (forward) resetPositionToBegin();
            else resetPositionToEnd();
            completeAction.Invoke();
            break;
        case TweenType::PingPong:
            t_ = forward ? duration : 0.0f;
            dir_ = -dir_;
            completeAction.Invoke();
            break;
    }
    if (oneTime) {
        isRunning_ = false;
        StopClock();
        scene().Destroy(*this);
        return;
    }
    // Loop and ping-pong go on; a completion action may also have started a new run.
    Run();
}

}  // namespace game
