#include "engine/render/PrimitiveMesh.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr std::array<std::string_view, kPrimitiveKindCount> kNames = {
    "Box", "Plane", "Cylinder", "Sphere", "Capsule", "Wedge"};

// Adds a flat quad a-b-c-d (counter-clockwise seen from the front) with uvs (0,0) (1,0) (1,1) (0,1).
void AddQuad(MeshData& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    const glm::vec3 normal = glm::normalize(glm::cross(b - a, d - a));
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({a, normal, {0.0f, 0.0f}});
    mesh.vertices.push_back({b, normal, {1.0f, 0.0f}});
    mesh.vertices.push_back({c, normal, {1.0f, 1.0f}});
    mesh.vertices.push_back({d, normal, {0.0f, 1.0f}});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void AddTriangle(MeshData& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({a, normal, {0.0f, 0.0f}});
    mesh.vertices.push_back({b, normal, {1.0f, 0.0f}});
    mesh.vertices.push_back({c, normal, {0.0f, 1.0f}});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
}

// Joins two rows of `columns` + 1 vertices starting at `upper` and `lower` (upper row above),
// both ordered by increasing angle around y. A row of zero radius (a pole) gets one triangle
// per column instead of two, so no triangle is degenerate.
void JoinRows(MeshData& mesh, std::uint32_t upper, std::uint32_t lower, int columns, bool upperIsPole,
              bool lowerIsPole) {
    for (int i = 0; i < columns; ++i) {
        const std::uint32_t u0 = upper + i, u1 = upper + i + 1;
        const std::uint32_t l0 = lower + i, l1 = lower + i + 1;
        // Angle grows from +x toward -z (counter-clockwise seen from above), so u0-l0-l1 faces out.
        if (!upperIsPole) {
            mesh.indices.insert(mesh.indices.end(), {u0, l1, u1});
        }
        if (!lowerIsPole) {
            mesh.indices.insert(mesh.indices.end(), {u0, l0, l1});
        }
    }
}

// A ring of vertices at height y with radius r around the y axis; the normal is given per
// ring as (radial weight, vertical component).
std::uint32_t AddRing(MeshData& mesh, float y, float radius, float normalRadial, float normalY, float v) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    const int columns = PrimitiveMesh::kRoundSegments;
    for (int i = 0; i <= columns; ++i) {
        const float u = static_cast<float>(i) / columns;
        const float angle = u * glm::two_pi<float>();
        const float cx = std::cos(angle);
        const float cz = -std::sin(angle);
        const glm::vec3 normal = glm::normalize(glm::vec3(cx * normalRadial, normalY, cz * normalRadial));
        mesh.vertices.push_back({{cx * radius, y, cz * radius}, normal, {u, v}});
    }
    return base;
}

void AddCap(MeshData& mesh, float y, bool up) {
    const glm::vec3 normal(0.0f, up ? 1.0f : -1.0f, 0.0f);
    const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({{0.0f, y, 0.0f}, normal, {0.5f, 0.5f}});
    const int columns = PrimitiveMesh::kRoundSegments;
    for (int i = 0; i < columns; ++i) {
        const float angle = static_cast<float>(i) / columns * glm::two_pi<float>();
        const float cx = std::cos(angle);
        const float cz = -std::sin(angle);
        mesh.vertices.push_back({{cx * 0.5f, y, cz * 0.5f}, normal, {0.5f + cx * 0.5f, 0.5f - cz * 0.5f}});
    }
    for (int i = 0; i < columns; ++i) {
        const std::uint32_t a = centre + 1 + i;
        const std::uint32_t b = centre + 1 + (i + 1) % columns;
        if (up) {
            mesh.indices.insert(mesh.indices.end(), {centre, a, b});
        } else {
            mesh.indices.insert(mesh.indices.end(), {centre, b, a});
        }
    }
}

}  // namespace

MeshData PrimitiveMesh::Build(PrimitiveKind kind) {
    MeshData mesh;
    switch (kind) {
        case PrimitiveKind::Box: mesh = Box(); break;
        case PrimitiveKind::Plane: mesh = Plane(); break;
        case PrimitiveKind::Cylinder: mesh = Cylinder(); break;
        case PrimitiveKind::Sphere: mesh = Sphere(); break;
        case PrimitiveKind::Capsule: mesh = Capsule(); break;
        case PrimitiveKind::Wedge: mesh = Wedge(); break;
    }
    // The shapes are laid out with u growing along a right-handed turn; in the engine's
    // left-handed axes that reads mirrored, so u runs the other way.
    for (MeshVertex& v : mesh.vertices) {
        v.uv.x = 1.0f - v.uv.x;
    }
    return mesh;
}

std::string_view PrimitiveMesh::Name(PrimitiveKind kind) {
    return kNames[static_cast<std::size_t>(kind)];
}

bool PrimitiveMesh::FromName(std::string_view name, PrimitiveKind& kind) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            kind = static_cast<PrimitiveKind>(i);
            return true;
        }
    }
    return false;
}

MeshData PrimitiveMesh::Box() {
    MeshData mesh;
    const float h = 0.5f;
    AddQuad(mesh, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h});        // +z
    AddQuad(mesh, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h});    // -z
    AddQuad(mesh, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h});        // +x
    AddQuad(mesh, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h});    // -x
    AddQuad(mesh, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h});        // +y
    AddQuad(mesh, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});    // -y
    return mesh;
}

MeshData PrimitiveMesh::Plane() {
    MeshData mesh;
    AddQuad(mesh, {-0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, -0.5f}, {-0.5f, 0.0f, -0.5f});
    return mesh;
}

MeshData PrimitiveMesh::Cylinder() {
    MeshData mesh;
    const std::uint32_t top = AddRing(mesh, 0.5f, 0.5f, 1.0f, 0.0f, 1.0f);
    const std::uint32_t bottom = AddRing(mesh, -0.5f, 0.5f, 1.0f, 0.0f, 0.0f);
    JoinRows(mesh, top, bottom, kRoundSegments, false, false);
    AddCap(mesh, 0.5f, true);
    AddCap(mesh, -0.5f, false);
    return mesh;
}

MeshData PrimitiveMesh::Sphere() {
    MeshData mesh;
    std::uint32_t previous = 0;
    for (int ring = 0; ring <= kSphereRings; ++ring) {
        const float theta = static_cast<float>(ring) / kSphereRings * glm::pi<float>();
        const float y = std::cos(theta);
        const float radial = std::sin(theta);
        const std::uint32_t row = AddRing(mesh, 0.5f * y, 0.5f * radial, radial, y,
                                          1.0f - static_cast<float>(ring) / kSphereRings);
        if (ring > 0) {
            JoinRows(mesh, previous, row, kRoundSegments, ring == 1, ring == kSphereRings);
        }
        previous = row;
    }
    return mesh;
}

MeshData PrimitiveMesh::Capsule() {
    MeshData mesh;
    std::uint32_t previous = 0;
    const int rows = 2 * (kCapRings + 1);
    for (int row = 0; row < rows; ++row) {
        // Rows 0..kCapRings walk the upper hemisphere pole to equator; the rest the lower one.
        const bool upper = row <= kCapRings;
        const int step = upper ? row : row - 1;
        const float theta = static_cast<float>(step) / (2 * kCapRings) * glm::pi<float>();
        const float ny = std::cos(theta);
        const float radial = std::sin(theta);
        const float y = 0.5f * ny + (upper ? 0.5f : -0.5f);
        const std::uint32_t current = AddRing(mesh, y, 0.5f * radial, radial, ny, (y + 1.0f) * 0.5f);
        if (row > 0) {
            JoinRows(mesh, previous, current, kRoundSegments, row == 1, row == rows - 1);
        }
        previous = current;
    }
    return mesh;
}

MeshData PrimitiveMesh::Wedge() {
    MeshData mesh;
    const float h = 0.5f;
    AddQuad(mesh, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});   // bottom
    AddQuad(mesh, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});       // back, facing +z
    AddQuad(mesh, {-h, -h, -h}, {-h, h, h}, {h, h, h}, {h, -h, -h});     // slope
    AddTriangle(mesh, {h, -h, -h}, {h, h, h}, {h, -h, h});               // +x side
    AddTriangle(mesh, {-h, -h, -h}, {-h, -h, h}, {-h, h, h});            // -x side
    return mesh;
}

}  // namespace engine
