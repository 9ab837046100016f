#pragma once

#include <glm/vec3.hpp>

namespace engine {

// Where sound is heard from, in world space (left-handed: +x right, +y up, +z forward).
struct ListenerPose {
    glm::vec3 position{0.0f, 0.0f, 0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};

    // A world point in the listener's own axes: x right, y up, z forward. A zero or degenerate
    // forward/up pair falls back to the world axes.
    [[nodiscard]] glm::vec3 ToListenerSpace(const glm::vec3& world) const;
};

}  // namespace engine
