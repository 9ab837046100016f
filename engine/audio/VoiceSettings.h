#pragma once

#include "engine/audio/ListenerPose.h"

#include <glm/vec3.hpp>

namespace engine {

// The writable properties of one voice, kept in range by their setters, and the gain they give.
struct VoiceSettings {
    static constexpr float kMinDistanceFloor = 0.01f;

    float volume = 1.0f;
    bool mute = false;
    float pitch = 1.0f;
    bool loop = false;
    // 0 = 2D (heard at full volume wherever it is), 1 = 3D (attenuated by distance); mixed between.
    float spatialBlend = 0.0f;
    glm::vec3 position{0.0f, 0.0f, 0.0f};
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    // Clamped to 0..1; NaN reads as 0.
    void SetVolume(float value);
    // Playback speed factor; below 0 (or NaN) counts as 0, which holds playback still.
    void SetPitch(float value);
    // Clamped to 0..1; NaN reads as 0.
    void SetSpatialBlend(float value);
    // minDistance is at least kMinDistanceFloor; maxDistance is at least minDistance.
    void SetDistanceRange(float minValue, float maxValue);

    // Inverse distance, clamped: 1 within minDistance, minDistance / distance beyond it, and
    // no further fall-off past maxDistance.
    [[nodiscard]] float DistanceGain(float distance) const;
    // The 2D/3D blend of 1 and the distance gain to the listener.
    [[nodiscard]] float SpatialGain(const ListenerPose& listener) const;
    // Volume x spatial gain, 0 when muted: what the voice is heard at while it plays.
    [[nodiscard]] float Gain(const ListenerPose& listener) const;
};

}  // namespace engine
