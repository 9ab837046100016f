#pragma once

#include "engine/render/MeshData.h"

#include <string_view>

namespace engine {

// The built-in shapes. All are centred on the origin with y up:
// Box 1 x 1 x 1; Plane 1 x 1 in the xz plane facing +y; Cylinder diameter 1, height 1 along y;
// Sphere diameter 1; Capsule diameter 1, total height 2 along y (hemispheres of radius 0.5);
// Wedge a 1 x 1 x 1 ramp whose slope rises from the bottom edge at z = -0.5 to the top edge
// at z = +0.5 (full-height face at z = +0.5).
enum class PrimitiveKind { Box, Plane, Cylinder, Sphere, Capsule, Wedge };

inline constexpr int kPrimitiveKindCount = 6;

// Generates primitive meshes with unit normals and uvs in 0..1.
class PrimitiveMesh {
public:
    static constexpr int kRoundSegments = 24;  // around the y axis
    static constexpr int kSphereRings = 16;     // pole to pole
    static constexpr int kCapRings = 8;         // per capsule hemisphere

    [[nodiscard]] static MeshData Build(PrimitiveKind kind);
    [[nodiscard]] static std::string_view Name(PrimitiveKind kind);
    // "Box", "Plane", ... (exact names as Name returns); false for an unknown name.
    [[nodiscard]] static bool FromName(std::string_view name, PrimitiveKind& kind);

private:
    static MeshData Box();
    static MeshData Plane();
    static MeshData Cylinder();
    static MeshData Sphere();
    static MeshData Capsule();
    static MeshData Wedge();
};

}  // namespace engine
