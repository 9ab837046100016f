#pragma once

#include "engine/render/RenderFrame.h"

#include <glm/vec3.hpp>

#include <array>
#include <vector>

namespace engine {

// Picks the lights that light one item of the frame: directional lights always, point and
// spot lights whose range reaches the item's bounding sphere (a spot also only when the sphere
// comes near its cone), the strongest at the item first, at most RenderFrame::kMaxLights.
class LightSelection {
public:
    using Slots = std::array<int, RenderFrame::kMaxLights>;

    // Takes the frame's enabled lights (with intensity above 0) once per frame.
    void Reset(const std::vector<RenderLight>& lights);
    // Fills `slots` with indices into the frame's light list; returns how many. `sky` false
    // leaves out directional lights (the item lies wholly indoors, where they do not reach).
    int Select(glm::vec3 centre, float radius, Slots& slots, bool sky = true) const;

private:
    struct Candidate {
        int index;
        RenderLight::Kind kind;
        glm::vec3 position;
        glm::vec3 direction;
        float range;
        float cosHalfAngle;
        float sinHalfAngle;
        float strength;
    };
    std::vector<Candidate> candidates_;
};

}  // namespace engine
