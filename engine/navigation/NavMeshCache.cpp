/*
 * Hashes the geometry and settings, looks for a file named by that hash, and bakes only when it is
 * absent or rejected. A cached file is read into a temporary mesh, so a rejected one never reaches
 * the caller's mesh. Saving comes last, and its failure leaves the result ok.
 */
#include "engine/navigation/NavMeshCache.h"

#include "engine/core/Log.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace engine {

std::string NavMeshCache::FileName(std::uint64_t contentHash) {
    char name[40];
    // Zero padding fixes the length: hash 0x2a gives navmesh-000000000000002a.bin, 28 characters,
    // which fits the buffer with its terminator.
    std::snprintf(name, sizeof(name), "navmesh-%016llx.bin", static_cast<unsigned long long>(contentHash));
    return name;
}

NavMeshCacheResult NavMeshCache::LoadOrBuild(const NavMeshInput& input, const NavMeshBuildSettings& settings,
                                             const std::string& cacheDir, NavMesh& mesh) {
    NavMeshCacheResult result;
    const std::uint64_t hash = NavMesh::ContentHash(input, settings);
    if (!cacheDir.empty()) {
        result.file = (std::filesystem::path(cacheDir) / FileName(hash)).string();
    }

    std::error_code ec;
    if (!result.file.empty() && std::filesystem::exists(result.file, ec)) {
        NavMesh cached;
        std::string loadError;
        if (cached.Load(result.file, loadError) && cached.SourceHash() == hash) {
            mesh = std::move(cached);
            result.ok = true;
            return result;
        }
        // Still empty when Load succeeded and only the hash comparison failed.
        if (loadError.empty()) {
            loadError = "navigation mesh " + result.file + ": the file was baked from other content";
        }
        Log::Warning(loadError + "; baking again");
    }

    std::string bakeError;
    if (!mesh.Bake(input, settings, bakeError)) {
        result.error = bakeError;
        Log::Error(result.file.empty() ? bakeError : bakeError + " (cache " + result.file + ")");
        return result;
    }
    result.ok = true;
    result.baked = true;
    if (result.file.empty()) {
        return result;
    }
    std::filesystem::create_directories(cacheDir, ec);
    // For a directory that already exists create_directories returns false without an error, so ec
    // decides, not the return value.
    if (ec) {
        Log::Warning("navigation mesh cache " + cacheDir + ": cannot create the directory (" + ec.message() +
                     "); the mesh is not cached");
        return result;
    }
    std::string saveError;
    if (!mesh.Save(result.file, saveError)) {
        Log::Warning(saveError + "; the mesh is not cached");
    }
    return result;
}

}  // namespace engine
