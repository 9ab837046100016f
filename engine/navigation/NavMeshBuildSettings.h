#pragma once

namespace engine {

// Parameters of a navigation mesh bake. Lengths are in metres unless a field says cells;
// the defaults suit a human-sized agent in a house.
struct NavMeshBuildSettings {
    float cellSize = 0.25f;           // horizontal voxel size
    float cellHeight = 0.2f;          // vertical voxel size
    float agentRadius = 0.35f;        // walkable area is kept this far from walls, to the nearest cell
    float agentHeight = 1.8f;         // minimum free height above walkable ground
    float agentMaxClimb = 0.4f;       // highest step an agent walks up or down
    float agentMaxSlopeDegrees = 45.0f;
    float regionMinSize = 8.0f;       // cells; isolated walkable regions smaller than its square are dropped
    float regionMergeSize = 20.0f;    // cells; regions smaller than its square merge into neighbours
    float edgeMaxLength = 12.0f;      // longest polygon edge along the mesh border (0 = unlimited)
    float edgeMaxError = 1.3f;        // cells; how far a simplified border may stray from the voxel outline
    int maxVertsPerPoly = 6;          // 3..6
    float detailSampleDistance = 6.0f;  // cells; spacing of height samples (below 0.9 turns sampling off)
    float detailSampleMaxError = 1.0f;  // cell heights; allowed height error of the detail surface
};

}  // namespace engine
