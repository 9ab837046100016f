#pragma once

#include "engine/tween/TweenHandle.h"

#include <glm/glm.hpp>

#include <functional>

namespace engine {

class GameObject;

// The tween API for game code. Each function queues a tween on `target` in the TweenSystem of
// the target's engine and returns its builder; `seconds` is the duration (a speed after
// SetSpeedBased). Defaults: ease-out-exponential, no delay, no loop, scaled time. Without a
// TweenSystem module the call logs an error and returns an empty handle.
class Tweens {
public:
    // World position to a point, or to `destination`'s position read when the tween starts.
    static TweenHandle MoveTo(GameObject& target, const glm::vec3& worldPosition, float seconds);
    static TweenHandle MoveTo(GameObject& target, const GameObject& destination, float seconds);
    static TweenHandle MoveToLocal(GameObject& target, const glm::vec3& localPosition, float seconds);
    // Only the world y; x and z stay as they are each frame.
    static TweenHandle MoveToY(GameObject& target, float worldY, float seconds);
    // Euler degrees, each axis the shorter way round from the current angles; any range accepted.
    static TweenHandle RotateTo(GameObject& target, const glm::vec3& worldEulerDegrees, float seconds);
    static TweenHandle RotateToLocal(GameObject& target, const glm::vec3& localEulerDegrees, float seconds);
    // Turns about the object's own axes (1 = 360 degrees), e.g. (0, -10, 0) spins ten times
    // about y; combine with SetLoops(-1, LoopType::Restart) for an endless spin.
    static TweenHandle RotateBy(GameObject& target, const glm::vec3& turns, float seconds);
    static TweenHandle ScaleTo(GameObject& target, const glm::vec3& localScale, float seconds);
    // Each frame: start value + a uniform random offset within +-amount per axis, the amount
    // falling linearly to 0; the start value is restored exactly at the end. Local values;
    // rotation amounts in degrees.
    static TweenHandle ShakePosition(GameObject& target, const glm::vec3& amount, float seconds);
    static TweenHandle ShakeRotation(GameObject& target, const glm::vec3& amountDegrees, float seconds);
    static TweenHandle ShakeScale(GameObject& target, const glm::vec3& amount, float seconds);
    // A number from `from` to `to` handed to `onValue` each pass (UI fills, alpha). The tween
    // lives, pauses and ends with `owner`; never conflicts with other tweens.
    static TweenHandle Value(GameObject& owner, float from, float to, float seconds, std::function<void(float)> onValue);

    // Ends every tween of `target` where it stands, without completion calls.
    static void Kill(GameObject& target);
    // Tweens of `target` waiting for their delay or running.
    [[nodiscard]] static int Count(const GameObject& target);
};

}  // namespace engine
