#pragma once

#include <cstdint>
#include <string>

#include "engine/navigation/NavMesh.h"

namespace engine {

struct NavMeshCacheResult {
    bool ok = false;
    bool baked = false;  // false when the mesh came from the cache file
    std::string file;    // the cache file used or written; empty without a cache directory
    std::string error;   // why it failed, when !ok
};

// Bakes navigation meshes at most once per content: the baked mesh is saved in a cache
// directory under a name made from NavMesh::ContentHash, and later loads read that file.
class NavMeshCache {
public:
    // "navmesh-<16 hex digits>.bin"
    [[nodiscard]] static std::string FileName(std::uint64_t contentHash);

    // Fills MESH from CACHEDIR's file for this content if it holds a sound mesh of the same
    // hash, otherwise bakes and writes that file (a damaged or foreign file is replaced with a
    // warning). An empty CACHEDIR bakes without caching. A failure to write the cache is a
    // warning; the baked mesh is still returned.
    [[nodiscard]] static NavMeshCacheResult LoadOrBuild(const NavMeshInput& input,
                                                        const NavMeshBuildSettings& settings,
                                                        const std::string& cacheDir, NavMesh& mesh);
};

}  // namespace engine
