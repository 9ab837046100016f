#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Math conventions of the engine: left-handed axes, +x right, +y up, +z forward.
// Euler angles are degrees applied as roll z, then pitch x, then yaw y, all about world axes
// (rotation = Y * X * Z). Positive x tips the forward axis down; positive y turns it clockwise
// seen from above.
namespace engine::math {

inline constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

[[nodiscard]] glm::quat EulerToQuat(const glm::vec3& eulerDegrees);
// Read-back in [0, 360) for every axis, x in [0, 90] or [270, 360).
[[nodiscard]] glm::vec3 QuatToEuler(const glm::quat& rotation);
// Where a rotation's forward axis points: yaw about world up in [0, 360) and pitch in [-90, 90]
// (positive down, as Euler x). Roll is left out, so a view that has tipped over past straight up
// or down still reads as the direction it looks in; a vertical forward axis takes its yaw from the
// right axis.
struct YawPitch {
    float yaw = 0.0f;
    float pitch = 0.0f;
};
[[nodiscard]] YawPitch ToYawPitch(const glm::quat& rotation);
// Rotation whose forward axis points along `forward` with `up` as the up hint; identity for a zero
// direction.
[[nodiscard]] glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = kUp);
[[nodiscard]] glm::quat AngleAxis(float degrees, const glm::vec3& axis);
// Normalised blends with the factor clamped to 0..1.
[[nodiscard]] glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t);
[[nodiscard]] glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
// Rotates `from` toward `to` by at most maxDegrees.
[[nodiscard]] glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
[[nodiscard]] float Angle(const glm::quat& a, const glm::quat& b);
// Four raw components are normalised (a zero quaternion becomes identity).
[[nodiscard]] glm::quat FromComponents(float x, float y, float z, float w);

[[nodiscard]] float Clamp01(float t);
[[nodiscard]] float Lerp(float a, float b, float t);
[[nodiscard]] glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
[[nodiscard]] float LerpUnclamped(float a, float b, float t);
// Interpolates angles in degrees the shorter way round.
[[nodiscard]] float LerpAngle(float a, float b, float t);
[[nodiscard]] float DeltaAngle(float current, float target);
[[nodiscard]] float Repeat(float t, float length);
// Triangle wave 0 -> length -> 0 with period 2 * length.
[[nodiscard]] float PingPong(float t, float length);
[[nodiscard]] float MoveTowards(float current, float target, float maxDelta);
[[nodiscard]] glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);
[[nodiscard]] float InverseLerp(float a, float b, float value);
// Unit vector, or zero for a (near) zero vector.
[[nodiscard]] glm::vec3 SafeNormalize(const glm::vec3& v);
[[nodiscard]] float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);

}  // namespace engine::math
