#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshInput.h"
#include "engine/navigation/NavPath.h"

class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

// A baked navigation mesh (one tile) with path and nearest-point queries. Queries reuse
// internal buffers, so one mesh serves one thread at a time. An empty mesh fails every query.
class NavMesh {
public:
    // Query ends are snapped to the mesh within this box around them: 1 unit horizontally
    // (as a distance in the ground plane) and 2 units vertically.
    static constexpr float kSnapHorizontal = 1.0f;
    static constexpr float kSnapVertical = 2.0f;

    NavMesh();
    ~NavMesh();
    NavMesh(NavMesh&& other) noexcept;
    NavMesh& operator=(NavMesh&& other) noexcept;
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Bakes INPUT with SETTINGS, replacing the current mesh. On failure returns false, sets
    // ERROR to a sentence naming the failed step and leaves the mesh empty.
    [[nodiscard]] bool Bake(const NavMeshInput& input, const NavMeshBuildSettings& settings, std::string& error);
    // Worker threads of every bake in the process (the mesh is the same with any number; 1 bakes
    // on the calling thread alone). Defaults to the machine's cores, at most four.
    static void SetBakeThreads(int threads);
    [[nodiscard]] static int BakeThreads();
    // Whether the last bake built its polygons contour by contour on worker threads.
    [[nodiscard]] bool BakedInPieces() const { return bakedInPieces_; }
    // Writes the mesh with its source hash and a checksum; the file is replaced atomically.
    [[nodiscard]] bool Save(const std::string& path, std::string& error) const;
    // Reads a file written by Save. On failure returns false, sets ERROR and keeps the current mesh.
    [[nodiscard]] bool Load(const std::string& path, std::string& error);
    void Clear();

    // Hash of everything a bake depends on (geometry, settings, format); names cache files.
    [[nodiscard]] static std::uint64_t ContentHash(const NavMeshInput& input, const NavMeshBuildSettings& settings);

    [[nodiscard]] bool IsReady() const;
    // ContentHash of the input the mesh was baked from (kept through Save/Load); 0 when empty.
    [[nodiscard]] std::uint64_t SourceHash() const;
    [[nodiscard]] int PolygonCount() const;

    // Path from FROM to TO over all areas. PATH is overwritten: on success its first corner is
    // the start on the mesh and its last the end (Complete) or the nearest reachable point
    // (Partial); when an end cannot be snapped it is cleared and the result is Failed.
    NavPathStatus FindPath(const glm::vec3& from, const glm::vec3& to, NavPath& path) const;
    // Nearest point on the mesh within the snap tolerance, or within the given half extents.
    [[nodiscard]] std::optional<glm::vec3> NearestPoint(const glm::vec3& point) const;
    [[nodiscard]] std::optional<glm::vec3> NearestPoint(const glm::vec3& point, float horizontal,
                                                        float vertical) const;

private:
    friend class NavAgentSystem;
    // For the agent system, which shares this mesh's query. The query is null when empty; the
    // revision changes whenever the underlying mesh is replaced or cleared.
    [[nodiscard]] dtNavMeshQuery* DetourQuery() const;
    [[nodiscard]] const dtQueryFilter* DetourFilter() const;
    [[nodiscard]] std::uint64_t Revision() const;
    // Nearest polygon and point within the snap box; false when none lies within it.
    bool Locate(const glm::vec3& point, std::uint64_t& polygon, glm::vec3& onMesh) const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool bakedInPieces_ = false;
};

}  // namespace engine
