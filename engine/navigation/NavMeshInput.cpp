#include "engine/navigation/NavMeshInput.h"

#include <array>

namespace engine {

void NavMeshInput::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), {a, b, c});
    indices_.insert(indices_.end(), {base, base + 1, base + 2});
}

void NavMeshInput::AddBox(const glm::vec3& centre, const glm::vec3& size, const glm::quat& rotation) {
    const glm::vec3 half = size * 0.5f;
    const glm::vec3 axes[3] = {rotation * glm::vec3(half.x, 0, 0), rotation * glm::vec3(0, half.y, 0),
                               rotation * glm::vec3(0, 0, half.z)};
    // For each face: its normal axis and sign, then two in-plane axes u, v with u x v = normal,
    // so the corners (-u-v, +u-v, +u+v, -u+v) wind counter-clockwise seen from outside.
    struct Face {
        int normal;
        float sign;
        int u;
        int v;
    };
    static constexpr std::array<Face, 6> kFaces = {{
        {0, 1.0f, 1, 2}, {0, -1.0f, 2, 1},  // +x, -x
        {1, 1.0f, 2, 0}, {1, -1.0f, 0, 2},  // +y, -y
        {2, 1.0f, 0, 1}, {2, -1.0f, 1, 0},  // +z, -z
    }};
    for (const Face& face : kFaces) {
        const glm::vec3 mid = centre + axes[face.normal] * face.sign;
        const glm::vec3 u = axes[face.u];
        const glm::vec3 v = axes[face.v];
        const auto base = static_cast<std::uint32_t>(vertices_.size());
        vertices_.insert(vertices_.end(), {mid - u - v, mid + u - v, mid + u + v, mid - u + v});
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

void NavMeshInput::Clear() {
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
