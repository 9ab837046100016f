/*
 * Chooses which of the frame's lights shade each item. Reset boils the light list down to
 * candidates, with directions and strengths worked out once; Select then walks them for one
 * bounding sphere, scores those that pass its tests and keeps the slots sorted as it goes. Select
 * changes no member, so one Reset serves any number of calls until the lights change.
 */
#include "engine/render/LightSelection.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

void LightSelection::Reset(const std::vector<RenderLight>& lights) {
    candidates_.clear();
    for (std::size_t i = 0; i < lights.size(); ++i) {
        const RenderLight& l = lights[i];
        if (!l.enabled || l.intensity <= 0.0f) continue;
        Candidate c;
        // Index into the caller's list, not candidates_: skipped lights make the two differ.
        c.index = static_cast<int>(i);
        c.kind = l.kind;
        c.position = l.position;
        const float length = glm::length(l.direction);
        // Dividing by a zero length would give NaN, so a light without a direction points straight
        // down.
        c.direction = length > 0.0f ? l.direction / length : glm::vec3(0.0f, -1.0f, 0.0f);
        // Select divides by the range, so it must stay above zero.
        c.range = std::max(l.range, 1e-3f);
        const float half = glm::radians(std::clamp(l.spotAngleDegrees, 1.0f, 179.0f) * 0.5f);
        c.cosHalfAngle = std::cos(half);
        c.sinHalfAngle = std::sin(half);
        c.strength = l.intensity * glm::length(l.color);
        candidates_.push_back(c);
    }
}

int LightSelection::Select(glm::vec3 centre, float radius, Slots& slots, bool sky) const {
    std::array<float, RenderFrame::kMaxLights> scores{};
    int count = 0;
    for (const Candidate& c : candidates_) {
        float score;
        if (c.kind == RenderLight::Kind::Directional) {
            if (!sky) continue;
            score = 1e9f + c.strength;  // reaches everything; never pushed out by a lamp
        } else {
            const glm::vec3 d = centre - c.position;
            const float distance = glm::length(d);
            if (distance - radius >= c.range) continue;
            if (c.kind == RenderLight::Kind::Spot && distance > radius) {
                // Sphere against cone: the angle off the axis less the angle the sphere spans.
                const float cosOff = glm::dot(d / distance, c.direction);
                const float sinOff = std::sqrt(std::max(0.0f, 1.0f - cosOff * cosOff));
                const float sinSpan = std::min(1.0f, radius / distance);
                const float cosSpan = std::sqrt(std::max(0.0f, 1.0f - sinSpan * sinSpan));
                // cos(off - span) < cos(half): the sphere lies wholly outside the cone.
                const float cosNearest = cosOff * cosSpan + sinOff * sinSpan;
                if (cosNearest < c.cosHalfAngle) continue;
            }
            // Fades with the gap to the sphere's nearest point: range 10, distance 7 and radius 2
            // give near 0.5 and a quarter of the strength. A lamp inside the sphere clamps to 0
            // and keeps full strength.
            const float near = std::clamp((distance - radius) / c.range, 0.0f, 1.0f);
            score = c.strength * (1.0f - near) * (1.0f - near);
        }
        // Insert in descending order of score, dropping the weakest when full.
        int at = count;
        while (at > 0 && scores[static_cast<std::size_t>(at - 1)] < score) --at;
        // Full, and no stronger than the weakest kept; on equal scores the earlier light stays
        // ahead.
        if (at >= RenderFrame::kMaxLights) continue;
        const int last = std::min(count, RenderFrame::kMaxLights - 1);
        for (int k = last; k > at; --k) {
            scores[static_cast<std::size_t>(k)] = scores[static_cast<std::size_t>(k - 1)];
            slots[static_cast<std::size_t>(k)] = slots[static_cast<std::size_t>(k - 1)];
        }
        scores[static_cast<std::size_t>(at)] = score;
        slots[static_cast<std::size_t>(at)] = c.index;
        count = std::min(count + 1, RenderFrame::kMaxLights);
    }
    // Slots from this count on are left unwritten.
    return count;
}

}  // namespace engine
