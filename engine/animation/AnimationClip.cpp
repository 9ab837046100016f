/*
 * Samples curves and finds due events for playback time that grows past 1, one unit per pass of
 * the clip.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::vec3 AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return glm::vec3(0.0f);
    if (t <= keys.front().t) return keys.front().value;
    if (t >= keys.back().t) return keys.back().value;
    // The checks above leave t strictly between the first and last key, so next is a real key and
    // has one before it.
    const auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float value, const CurveKey& key) { return value < key.t; });
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    const float span = b.t - a.t;
    if (span <= 0.0f) return b.value;
    float u = (t - a.t) / span;
    if (interpolation == CurveInterpolation::Smooth) u = u * u * (3.0f - 2.0f * u);
    return a.value + (b.value - a.value) * u;
}

float AnimationClip::Phase(double time, bool loop) {
    if (time <= 0.0) return 0.0f;
    // At time 1 a clip that does not loop gives 1, its last pose, while a looping one gives 0.
    if (!loop) return static_cast<float>(std::min(time, 1.0));
    return static_cast<float>(time - std::floor(time));
}

glm::vec3 AnimationClip::Accumulated(const AnimationCurve& curve, double time, bool loop) {
    if (curve.Empty()) return glm::vec3(0.0f);
    if (!loop || time <= 0.0) return curve.Evaluate(Phase(time, loop));
    const double passes = std::floor(time);
    const glm::vec3 perPass = curve.Evaluate(1.0f) - curve.Evaluate(0.0f);
    // For a linear curve from 0 to 2, time 2.25 gives 2 * 2 + 0.5 = 4.5.
    return perPass * static_cast<float>(passes) + curve.Evaluate(static_cast<float>(time - passes));
}

void AnimationClip::EventsBetween(double from, double to, bool loop, std::vector<const AnimationEvent*>& out) const {
    if (events.empty() || to <= from) return;
    if (!loop) {
        for (const AnimationEvent& e : events)
            if (e.t >= from && e.t < to) out.push_back(&e);
        return;
    }
    constexpr int kMaxPasses = 64;
    const double firstPass = std::floor(from);
    for (int pass = 0; pass < kMaxPasses && firstPass + pass < to; ++pass) {
        const double base = firstPass + pass;
        for (const AnimationEvent& e : events) {
            // From 0.9 to 1.2, an event at 0.1 is rejected in pass 0 and found in pass 1, at 1.1.
            const double at = base + e.t;
            if (at >= from && at < to) out.push_back(&e);
        }
    }
}

}  // namespace engine
