#include "engine/navigation/NavMeshSurface.h"

#include "engine/core/Layers.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

// "House" only: the house layer holds the floors, walls and fixed furniture, while "Default"
// collects loose props, pickups and helpers that should not carve the walkable area.
NavMeshSurface::NavMeshSurface() : layers(Layers::GetMask({"House"})) {}

void NavMeshSurface::Reflect(TypeBuilder<NavMeshSurface>& type) {
    type.Field("agentRadius", &NavMeshSurface::agentRadius)
        .Field("agentHeight", &NavMeshSurface::agentHeight)
        .Field("agentClimb", &NavMeshSurface::agentClimb)
        .Field("agentSlope", &NavMeshSurface::agentSlope)
        .Field("cellSize", &NavMeshSurface::cellSize)
        .Field("cellHeight", &NavMeshSurface::cellHeight)
        .Field("layers", &NavMeshSurface::layers);
}

NavMeshBuildSettings NavMeshSurface::BuildSettings() const {
    NavMeshBuildSettings settings;
    settings.agentRadius = agentRadius;
    settings.agentHeight = agentHeight;
    settings.agentMaxClimb = agentClimb;
    settings.agentMaxSlopeDegrees = agentSlope;
    settings.cellSize = cellSize;
    settings.cellHeight = cellHeight;
    return settings;
}

}  // namespace engine
