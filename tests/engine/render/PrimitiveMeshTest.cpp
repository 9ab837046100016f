#include "engine/render/PrimitiveMesh.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace engine {
namespace {

struct PrimitiveCase {
    PrimitiveKind kind;
    std::size_t vertices;
    std::size_t indices;
    glm::vec3 boundsMin;
    glm::vec3 boundsMax;
};

constexpr int S = PrimitiveMesh::kRoundSegments;
constexpr int R = PrimitiveMesh::kSphereRings;
constexpr int H = PrimitiveMesh::kCapRings;

const PrimitiveCase kCases[] = {
    {PrimitiveKind::Box, 24, 36, glm::vec3(-0.5f), glm::vec3(0.5f)},
    {PrimitiveKind::Plane, 4, 6, {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}},
    // Side rings of S + 1 (seam doubled) plus two caps of a centre and S rim vertices.
    {PrimitiveKind::Cylinder, 2 * (S + 1) + 2 * (S + 1), 6 * S + 2 * 3 * S, glm::vec3(-0.5f), glm::vec3(0.5f)},
    // R + 1 rings; the two pole bands have one triangle per segment.
    {PrimitiveKind::Sphere, (R + 1) * (S + 1), 6 * S * (R - 1), glm::vec3(-0.5f), glm::vec3(0.5f)},
    {PrimitiveKind::Capsule, (2 * H + 2) * (S + 1), 3 * (2 * S + 2 * S * (2 * H - 1)), {-0.5f, -1.0f, -0.5f},
     {0.5f, 1.0f, 0.5f}},
    {PrimitiveKind::Wedge, 18, 24, glm::vec3(-0.5f), glm::vec3(0.5f)},
};

TEST(PrimitiveMesh, EveryKindHasExpectedSizeUnitNormalsAndOutwardWinding) {
    for (const PrimitiveCase& c : kCases) {
        SCOPED_TRACE(std::string(PrimitiveMesh::Name(c.kind)));
        const MeshData mesh = PrimitiveMesh::Build(c.kind);
        EXPECT_EQ(mesh.vertices.size(), c.vertices);
        ASSERT_EQ(mesh.indices.size(), c.indices);

        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const MeshVertex& v : mesh.vertices) {
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
            EXPECT_GE(v.uv.x, 0.0f);
            EXPECT_LE(v.uv.x, 1.0f);
            EXPECT_GE(v.uv.y, 0.0f);
            EXPECT_LE(v.uv.y, 1.0f);
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(lo[axis], c.boundsMin[axis], 1e-5f) << "axis " << axis;
            EXPECT_NEAR(hi[axis], c.boundsMax[axis], 1e-5f) << "axis " << axis;
        }

        // Counter-clockwise seen from outside: the face normal agrees with the vertex normals,
        // and no triangle is degenerate (back-face culling would drop or flicker such faces).
        int wrongWinding = 0;
        int degenerate = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            ASSERT_LT(mesh.indices[i], mesh.vertices.size());
            ASSERT_LT(mesh.indices[i + 1], mesh.vertices.size());
            ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
            const MeshVertex& a = mesh.vertices[mesh.indices[i]];
            const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
            const MeshVertex& d = mesh.vertices[mesh.indices[i + 2]];
            const glm::vec3 face = glm::cross(b.position - a.position, d.position - a.position);
            if (glm::length(face) < 1e-7f) {
                ++degenerate;
                continue;
            }
            if (glm::dot(face, a.normal + b.normal + d.normal) <= 0.0f) {
                ++wrongWinding;
            }
        }
        EXPECT_EQ(wrongWinding, 0);
        EXPECT_EQ(degenerate, 0);

        PrimitiveKind parsed = PrimitiveKind::Box;
        EXPECT_TRUE(PrimitiveMesh::FromName(PrimitiveMesh::Name(c.kind), parsed));
        EXPECT_EQ(parsed, c.kind);
    }
    PrimitiveKind unused = PrimitiveKind::Box;
    EXPECT_FALSE(PrimitiveMesh::FromName("Cube", unused));
}

TEST(PrimitiveMesh, WedgeSlopeRisesTowardPositiveZ) {
    const MeshData mesh = PrimitiveMesh::Build(PrimitiveKind::Wedge);
    // Every vertex lies on or under the plane y = z (the slope), so the top edge is at z = +0.5.
    for (const MeshVertex& v : mesh.vertices) {
        EXPECT_LE(v.position.y, v.position.z + 1e-6f);
    }
    bool hasSlope = false;
    for (const MeshVertex& v : mesh.vertices) {
        if (glm::length(v.normal - glm::normalize(glm::vec3(0.0f, 1.0f, -1.0f))) < 1e-4f) {
            hasSlope = true;
        }
    }
    EXPECT_TRUE(hasSlope);
}

}  // namespace
}  // namespace engine
