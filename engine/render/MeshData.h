#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// One vertex of a triangle mesh: object-space position, unit normal, texture coordinate
// (v = 0 at the bottom of a face, u growing to the right as a viewer outside sees it in the
// engine's axes, where +x is to the right of a viewer looking along +z).
struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
};

// An indexed triangle list. For each triangle (a, b, c), cross(b - a, c - a) points out of
// the surface; the renderer takes care of how that winds on screen.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace engine
