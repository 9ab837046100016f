#pragma once

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class GameObject;

// How a tween repeats. Restart jumps back to the start value; PingPong goes there and back
// (one loop = one round trip, ending on the start value). The count is given with SetLoops;
// -1 repeats for ever.
enum class LoopType { None, Restart, PingPong };

// What one tween drives. Positions and rotations named "world" are world values; the rest are
// local to the parent. Shakes act on local values.
enum class TweenOp {
    MoveWorld,      // world position to a point
    MoveToObject,   // world position to another object's position, taken when the tween starts
    MoveLocal,      // local position
    MoveWorldY,     // only the world y; x and z are left to others
    RotateWorld,    // world Euler angles, each the shorter way round
    RotateLocal,    // local Euler angles, each the shorter way round
    RotateBy,       // local rotation by turns per axis (1 = 360 degrees), no wrapping
    ScaleTo,        // local scale
    ShakePosition,  // local position
    ShakeRotation,  // local Euler angles (degrees)
    ShakeScale,     // local scale
    Value,          // a float handed to a callback
};

// Tweens of the same kind on one object conflict; world and local variants share a kind.
enum class TweenKind { MoveTo, RotateTo, RotateBy, ScaleTo, ShakePosition, ShakeRotation, ShakeScale, Value };
[[nodiscard]] TweenKind KindOf(TweenOp op);

// Every argument of a tween. Two tweens with equal settings on one object are identical.
struct TweenSettings {
    TweenOp op = TweenOp::MoveWorld;
    glm::vec3 to{0.0f};  // target, shake amount, or turns per axis (RotateBy)
    Handle<GameObject> toObject;
    float valueFrom = 0.0f;
    float valueTo = 0.0f;
    float timeOrSpeed = 0.0f;  // seconds, or units (degrees) per second when speedBased
    bool speedBased = false;
    float delay = 0.0f;
    Ease ease = kDefaultEase;
    int loops = 1;  // cycles; -1 = endless; ignored with LoopType::None
    LoopType loopType = LoopType::None;
    bool ignoreTimeScale = false;
    std::string onComplete;
    Handle<GameObject> onCompleteTarget;  // empty: the tweened object

    friend bool operator==(const TweenSettings&, const TweenSettings&) = default;
};

// A tween inside the TweenSystem. Handles see it through a weak pointer.
struct TweenState {
    uint64_t id = 0;
    Handle<GameObject> target;
    TweenSettings settings;
    std::function<void(float)> onValue;

    bool started = false;
    bool finished = false;
    bool firstStep = false;  // started this frame: the time left over from the delay counts
    double waited = 0.0;     // seconds counted toward the delay
    double elapsed = 0.0;    // seconds since the start
    float duration = 0.0f;   // one way, resolved at the start

    // Resolved at the start: start value, change and end value.
    glm::vec3 from{0.0f};
    glm::vec3 delta{0.0f};
    glm::vec3 end{0.0f};
    glm::quat fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
