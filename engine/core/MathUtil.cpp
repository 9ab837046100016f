/*
 * Collects stateless rotation, interpolation and angle arithmetic, so calls may come in any order.
 * EulerToQuat composes the three axis turns, and QuatToEuler and ToYawPitch read angles back from
 * the matrix columns of the normalised rotation. Directions go through SafeNormalize in AngleAxis,
 * LookRotation and SignedAngle, which avoids a division by zero. Cyclic values rest on Repeat,
 * used by PingPong and DeltaAngle, and through the latter by LerpAngle.
 */
#include "engine/core/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace engine::math {
namespace {

float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // Adding 360 to a tiny negative remainder such as -1e-9 rounds to exactly 360, which this
    // brings back to 0.
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}

}  // namespace

glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), SafeNormalize(axis));
}

glm::quat EulerToQuat(const glm::vec3& e) {
    return AngleAxis(e.y, kUp) * AngleAxis(e.x, kRight) * AngleAxis(e.z, kForward);
}

glm::vec3 QuatToEuler(const glm::quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const glm::vec3 right = m[0];
    const glm::vec3 up = m[1];
    const glm::vec3 forward = m[2];
    float x, y, z;
    // With Y * X * Z the forward axis is (sin y cos x, -sin x, cos y cos x), so -forward.y is the
    // sine of x. The clamp keeps rounding from leaving asin's domain.
    const float sinX = std::clamp(-forward.y, -1.0f, 1.0f);
    // Within about a quarter degree of vertical, yaw and roll turn about the same axis. Roll is
    // set to 0 and yaw takes the whole turn from the right axis, then (cos y, 0, -sin y).
    if (std::abs(sinX) > 0.99999f) {
        x = sinX > 0 ? 90.0f : -90.0f;
        z = 0.0f;
        y = glm::degrees(std::atan2(-right.z, right.x));
    } else {
        x = glm::degrees(std::asin(sinX));
        y = glm::degrees(std::atan2(forward.x, forward.z));
        z = glm::degrees(std::atan2(right.y, up.y));
    }
    glm::vec3 result{Wrap360(x), Wrap360(y), Wrap360(z)};
    // Rounding noise near 360 reads as 0.
    for (int i = 0; i < 3; ++i)
        if (result[i] > 359.9999f) result[i] = 0.0f;
    return result;
}

YawPitch ToYawPitch(const glm::quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const glm::vec3 right = m[0];
    const glm::vec3 forward = m[2];
    const float flat = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    YawPitch view;
    view.pitch = glm::degrees(std::atan2(-forward.y, flat));
    view.yaw = flat > 1e-4f ? glm::degrees(std::atan2(forward.x, forward.z)) : glm::degrees(std::atan2(-right.z, right.x));
    view.yaw = Wrap360(view.yaw);
    if (view.yaw > 359.9999f) view.yaw = 0.0f;
    return view;
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const glm::vec3 f = SafeNormalize(forward);
    if (f == glm::vec3(0.0f)) return glm::quat(1, 0, 0, 0);
    glm::vec3 r = glm::cross(up, f);
    if (glm::dot(r, r) < 1e-12f) {
        // Forward parallel to up: pick any perpendicular right axis.
        r = glm::cross(std::abs(f.x) < 0.9f ? kRight : kForward, f);
        r = glm::cross(f, r);
    }
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation; flipping the sign makes the blend take the shorter arc.
    glm::quat bb = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(glm::quat(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t,
                                    a.y + (bb.y - a.y) * t, a.z + (bb.z - a.z) * t));
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

float Angle(const glm::quat& a, const glm::quat& b) {
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle <= 1e-4f) return to;
    // The step becomes a fraction of the arc: 30 degrees allowed out of 90 gives a factor of 1/3.
    return glm::normalize(glm::slerp(from, to, std::min(1.0f, maxDegrees / angle)));
}

glm::quat FromComponents(float x, float y, float z, float w) {
    glm::quat q(w, x, y, z);
    const float len = glm::length(q);
    if (len < 1e-12f) return glm::quat(1, 0, 0, 0);
    return q / len;
}

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float Repeat(float t, float length) {
    if (length <= 0.0f) return 0.0f;
    // floor makes negatives wrap upward: Repeat(-30, 360) is 330. The clamp absorbs rounding, so
    // length itself can be returned.
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    if (length <= 0.0f) return 0.0f;
    const float r = Repeat(t, length * 2.0f);
    return length - std::abs(r - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Keeps the result in (-180, 180]: from 10 to 350 the wrapped 340 becomes -20, and an exact
    // half turn stays +180.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// The result is not wrapped: from 350 to 10 at t = 1 it is 370.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
    const glm::vec3 d = target - current;
    const float dist = glm::length(d);
    if (dist <= maxDelta || dist < 1e-9f) return target;
    return current + d / dist * maxDelta;
}

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

glm::vec3 SafeNormalize(const glm::vec3& v) {
    const float len2 = glm::dot(v, v);
    if (len2 < 1e-20f) return glm::vec3(0.0f);
    return v / std::sqrt(len2);
}

float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
    const glm::vec3 a = SafeNormalize(from), b = SafeNormalize(to);
    const float unsignedAngle = glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)));
    // Turning from +z to +x about +y has a cross product along +y and gives +90; parallel or
    // opposite vectors count as positive.
    const float sign = glm::dot(axis, glm::cross(a, b)) < 0.0f ? -1.0f : 1.0f;
    return unsignedAngle * sign;
}

}  // namespace engine::math
