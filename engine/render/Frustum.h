#pragma once

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>

namespace engine {

// A plane as (normal, d): points p with dot(normal, p) + d >= 0 lie on its inner side.
using Plane = glm::vec4;

// The six planes of a view-projection matrix's volume, normals inward and of unit length.
inline std::array<Plane, 6> FrustumPlanes(const glm::mat4& m) {
    auto row = [&m](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    std::array<Plane, 6> planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                                   row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    for (Plane& p : planes) {
        p /= glm::length(glm::vec3(p));
    }
    return planes;
}

// Whether any of the sphere may lie inside the planes.
inline bool SphereInside(const std::array<Plane, 6>& planes, glm::vec3 centre, float radius) {
    for (const Plane& p : planes) {
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
