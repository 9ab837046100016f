/*
 * Keeps a voice's settings in range as they are set and turns them into one gain: Gain applies
 * mute and volume to SpatialGain, which blends in DistanceGain.
 */
#include "engine/audio/VoiceSettings.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// Clamps to lo..hi with NaN mapped to lo (std::clamp would pass NaN through).
float ClampOrLow(float value, float lo, float hi) {
    if (!(value > lo)) {
        return lo;
    }
    return std::min(value, hi);
}

}  // namespace

void VoiceSettings::SetVolume(float value) { volume = ClampOrLow(value, 0.0f, 1.0f); }

void VoiceSettings::SetPitch(float value) { pitch = value > 0.0f ? value : 0.0f; }

void VoiceSettings::SetSpatialBlend(float value) { spatialBlend = ClampOrLow(value, 0.0f, 1.0f); }

void VoiceSettings::SetDistanceRange(float minValue, float maxValue) {
    // The minimum is stored first because the maximum is checked against it: (5, 2) becomes 5 and
    // 5. NaN fails either test and takes the lower limit.
    minDistance = minValue > kMinDistanceFloor ? minValue : kMinDistanceFloor;
    maxDistance = maxValue > minDistance ? maxValue : minDistance;
}

float VoiceSettings::DistanceGain(float distance) const {
    const float clamped = std::clamp(distance, minDistance, maxDistance);
    // The divisor is at least minDistance, which SetDistanceRange keeps above 0.
    return minDistance / clamped;
}

float VoiceSettings::SpatialGain(const ListenerPose& listener) const {
    if (spatialBlend <= 0.0f) {
        return 1.0f;
    }
    const float distanceGain = DistanceGain(glm::length(position - listener.position));
    // Blend 0.5 with a distance gain of 0.25 gives 0.5 + 0.125 = 0.625.
    return (1.0f - spatialBlend) + spatialBlend * distanceGain;
}

float VoiceSettings::Gain(const ListenerPose& listener) const {
    if (mute) {
        return 0.0f;
    }
    return volume * SpatialGain(listener);
}

}  // namespace engine
