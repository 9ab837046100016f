#pragma once

#include "game/environment/EaseType.h"
#include "game/environment/TransitionParams.h"
#include "game/environment/TweenType.h"

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/UiEvent.h"

#include <cstdint>
#include <vector>

namespace game {

// What the UI transitions share: an element driven from `from` to `to` (TransitionMove,
// TransitionScale) over a duration with an ease curve, after an optional delay, once, looping or
// ping-ponging, forward or in reverse, with alternative timing sets chosen by index and a
// completion action. With the defaults it plays once when first shown and then removes itself.
//
// The time along the curve (t_) is driven by a linear value tween of the engine's tween module on
// this object: it advances after the frame updates by scaled frame time (so it freezes while the
// game is paused) and pauses while the object is hidden or the component disabled.
//
// A completion (forward and t_ >= the timing set's duration, or reverse and t_ <= 0) sets the
// exact end value, then by `type`: Once stops and invokes completeAction (afterwards the run-time
// listeners added to it are dropped; scene-bound ones stay); Loop restarts at the beginning of its
// direction and invokes completeAction; PingPong turns round (t_ = the component's own duration
// when it was moving forward, 0 when in reverse) and invokes completeAction. With oneTime set the
// component removes itself at its first completion, whatever the mode.
class BaseTween : public engine::Component {
public:
    float duration = 1.0f;
    float delay = 0.0f;
    TweenType type = TweenType::Once;
    EaseType easing = EaseType::Linear;
    bool runOnStart = true;
    bool oneTime = true;
    engine::UiEvent<> completeAction;
    std::vector<TransitionParams> transitionParams;

    // Working state.
    bool isRunning_ = false;
    float t_ = 0.0f;
    int dir_ = 1;
    TransitionParams currentParam_;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void playForward() { start(true, -1); }
    void playReverse() { start(false, -1); }
    // Timing set TRINDEX of transitionParams (the component's own timing for -1 or an index
    // outside the list), from the beginning (forward) or the end (reverse).
    void start(bool forward, int trIndex);
    // Runs now, or calls delayStart after the component's own `delay` when the timing set in use
    // has a positive delay.
    void startTransition();
    void delayStart();
    // Put the element at `from` / `to` at once.
    virtual void resetPositionToBegin() = 0;
    virtual void resetPositionToEnd() = 0;

protected:
    // Writes the eased value at time T of the timing set in use.
    virtual void ApplyValueAt(float t) = 0;

    // Registers the shared fields and operations on a concrete type (after its from and to).
    template <class T, class Builder>
    static void ReflectTween(Builder& type);

private:
    // (Re)starts the clock from t_ toward the end of the current direction when running and live.
    void Run();
    void StopClock();
    void Advance(float t, uint64_t run);
    void Complete();

    engine::TweenHandle clock_;
    uint64_t run_ = 0;  // identifies the clock in use; values from an older one are ignored
};

template <class T, class Builder>
void BaseTween::ReflectTween(Builder& type) {
    // "type" names the component in scene files, so the play mode is written "tweenType".
    type.Field("duration", &BaseTween::duration)
        .Field("delay", &BaseTween::delay)
        .Field("tweenType", &BaseTween::type)
        .Field("easing", &BaseTween::easing)
        .Field("runOnStart", &BaseTween::runOnStart)
        .Field("oneTime", &BaseTween::oneTime)
        .Field("completeAction", &BaseTween::completeAction)
        .Field("transitionParams", &BaseTween::transitionParams)
        .Method("playForward", &BaseTween::playForward)
        .Method("playReverse", &BaseTween::playReverse)
        .Method("startTransition", &BaseTween::startTransition)
        .Method("delayStart", &BaseTween::delayStart)
        .Method("resetPositionToBegin", &BaseTween::resetPositionToBegin)
        .Method("resetPositionToEnd", &BaseTween::resetPositionToEnd);
}

}  // namespace game
