#pragma once

#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Static geometry a navigation mesh is baked from: a triangle soup in world space. Walkable
// surfaces are the triangles whose front face (counter-clockwise seen from outside) looks up.
class NavMeshInput {
public:
    // Appends one triangle; the indices are local to the vertices added by earlier calls.
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
    // Appends a box: CENTRE, full SIZE along its own axes, then ROTATION about the centre.
    // Faces look outward, so only the top face can be walkable.
    void AddBox(const glm::vec3& centre, const glm::vec3& size, const glm::quat& rotation = glm::quat(1, 0, 0, 0));
    void Clear();

    [[nodiscard]] const std::vector<glm::vec3>& Vertices() const { return vertices_; }
    // Three indices per triangle into Vertices().
    [[nodiscard]] const std::vector<std::uint32_t>& Indices() const { return indices_; }
    [[nodiscard]] std::size_t TriangleCount() const { return indices_.size() / 3; }
    [[nodiscard]] bool Empty() const { return indices_.empty(); }

private:
    std::vector<glm::vec3> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
