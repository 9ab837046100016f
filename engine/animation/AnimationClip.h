#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {

enum class CurveInterpolation {
    Linear,
    Smooth,  // eases in and out of every key (zero slope at the keys): no overshoot
};

struct CurveKey {
    float t = 0.0f;  // normalised clip time, 0..1
    glm::vec3 value{0.0f};
};

// A vector over normalised clip time. Before the first key it holds the first value, after the
// last the last value.
struct AnimationCurve {
    std::vector<CurveKey> keys;  // ascending t
    CurveInterpolation interpolation = CurveInterpolation::Linear;

    [[nodiscard]] bool Empty() const { return keys.empty(); }
    [[nodiscard]] glm::vec3 Evaluate(float t) const;
};

// A registered parameterless method called on the components of the animated object when the
// clip's time passes `t` (normalised, 0..1).
struct AnimationEvent {
    float t = 0.0f;
    std::string method;
};

// One clip: offsets of the object's local position and local Euler angles (degrees, about its
// own axes) from its base pose, over normalised time. Playback time is counted in normalised
// units without bound: 2.25 is a quarter into the third pass of a looping clip; a clip that does
// not loop holds its last pose from 1 on.
class AnimationClip {
public:
    std::string name;
    float length = 1.0f;  // seconds at speed 1
    bool loop = false;
    AnimationCurve position;
    AnimationCurve rotation;
    std::vector<AnimationEvent> events;  // ascending t

    // Where in the clip the playback time falls (0..1).
    [[nodiscard]] static float Phase(double time, bool loop);
    // The curve's value accumulated over every pass up to `time`: each full pass of a looping
    // clip adds (last - first value). Root motion moves by the difference of two such values.
    [[nodiscard]] static glm::vec3 Accumulated(const AnimationCurve& curve, double time, bool loop);
    // Events whose time lies in [from, to), in time order (at most 64 passes of a looping clip).
    void EventsBetween(double from, double to, bool loop, std::vector<const AnimationEvent*>& out) const;
};

}  // namespace engine
