#pragma once

struct rcContourSet;
struct rcPolyMesh;
class rcContext;

namespace engine {

// Recast's polygon mesh of a contour set, with the contours triangulated and merged into
// polygons on worker threads (the merging is cubic in a contour's size and dominates a bake).
//
// The result is the one a single rcBuildPolyMesh call gives (the same vertices, polygons, order
// and adjacency): each contour is built on its own and the pieces are joined in contour order
// with rcMergePolyMeshes. Joining welds vertices at the same place, as the single call does; that
// call also welds vertices up to two height cells apart, which the pieces cannot reproduce, so a
// contour set where that happens (or with tile-border vertices) is built in one call instead, as
// are sets with a single contour or `threads` below 2. False when Recast fails; its errors are
// logged to `context`. `inPieces` (optional) tells whether the pieces were built and joined.
bool BuildPolyMesh(rcContext& context, const rcContourSet& contours, int maxVertsPerPoly, int threads,
                   rcPolyMesh& mesh, bool* inPieces = nullptr);

// Worker threads a bake uses by default: the machine's cores, at most four.
[[nodiscard]] int DefaultBakeThreads();

}  // namespace engine
