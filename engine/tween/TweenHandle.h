#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenState.h"

#include <memory>
#include <string>

namespace engine {

class GameObject;

// Builder and weak reference for one tween, returned by the Tweens functions:
//   Tweens::RotateToLocal(*leaf, {0, 90, 0}, 1.0f).SetEase(Ease::Linear).OnComplete("CloseDone");
// The settings are read when the tween starts (at the first tween pass after its creation, or
// after its delay), so set them in the statement that creates it. The tween runs whether or not
// the handle is kept; once the tween has ended every call is a no-op. Not [[nodiscard]]: most
// tweens are fire-and-forget.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    TweenHandle& SetEase(Ease ease);
    // Seconds of the tween's clock (scaled unless it ignores the time scale) before it starts.
    TweenHandle& SetDelay(float seconds);
    // count cycles (-1 for ever); a ping-pong cycle is a round trip ending on the start value.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    // The time argument becomes a speed: duration = distance between start and target / speed
    // (units per second; degrees per second for rotations).
    TweenHandle& SetSpeedBased(bool speedBased = true);
    // Advances by real frame time, also at time scale 0.
    TweenHandle& SetIgnoreTimeScale(bool ignore = true);
    // A registered parameterless method called once when the tween ends, on every component of
    // the tweened object that has it, or of `receiver` when given. Not called when the tween is
    // killed, replaced or its target destroyed.
    TweenHandle& OnComplete(std::string methodName);
    TweenHandle& OnComplete(std::string methodName, GameObject& receiver);

    // Stops the tween where it stands, without its completion call.
    void Kill();
    // Waiting for its delay or running.
    [[nodiscard]] bool IsActive() const;
    // Started (delay over) and not ended.
    [[nodiscard]] bool IsPlaying() const;

private:
    std::weak_ptr<TweenState> state_;
};

}  // namespace engine
