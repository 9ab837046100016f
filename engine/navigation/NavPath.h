#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace engine {

enum class NavPathStatus {
    Complete,  // the last corner is the requested end, snapped to the mesh
    Partial,   // the end cannot be reached; the last corner is the nearest reachable point
    Failed,    // an end is not on the mesh (or there is no mesh); there are no corners
};

// A path on the navigation mesh: the start on the mesh, the turns, then the end.
struct NavPath {
    NavPathStatus status = NavPathStatus::Failed;
    std::vector<glm::vec3> corners;

    // Sum of the distances between consecutive corners; 0 below two corners.
    [[nodiscard]] float Length() const;
    void Clear();
};

}  // namespace engine
