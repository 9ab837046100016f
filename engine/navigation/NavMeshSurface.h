#pragma once

#include "engine/core/Component.h"
#include "engine/navigation/NavMeshBuildSettings.h"

#include <cstdint>

namespace engine {

template <class T>
class TypeBuilder;

// The scene's navigation bake settings. The NavigationSystem bakes the mesh at scene load from
// the static solid colliders on the `layers` mask, with these agent and voxel sizes. A scene
// without a surface (enabled, on an active object) gets no mesh. Edits apply at the next bake
// (a scene load or NavigationSystem::Rebake).
class NavMeshSurface final : public Component {
public:
    static void Reflect(TypeBuilder<NavMeshSurface>& type);

    NavMeshSurface();

    float agentRadius = 0.35f;  // metres kept clear of walls
    float agentHeight = 1.8f;   // free height above walkable ground
    float agentClimb = 0.4f;    // highest walkable step
    float agentSlope = 45.0f;   // steepest walkable slope, degrees
    float cellSize = 0.25f;     // horizontal voxel size
    float cellHeight = 0.2f;    // vertical voxel size
    std::uint32_t layers = 0;   // layer mask of the geometry; "House" only unless set

    // The bake parameters these fields describe; the region and detail settings keep their defaults.
    [[nodiscard]] NavMeshBuildSettings BuildSettings() const;
};

}  // namespace engine
