#pragma once

#include "engine/core/EngineModule.h"
#include "engine/core/Handle.h"
#include "engine/navigation/NavAgentSystem.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshInput.h"
#include "engine/navigation/NavPath.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class NavMeshAgent;
class NavMeshSurface;

// What the last Rebake did.
struct NavBakeReport {
    bool hasMesh = false;
    bool baked = false;          // false when the mesh came from the cache (or there is none)
    double milliseconds = 0.0;   // gathering, bake or cache load, and placing the agents
    std::size_t triangles = 0;   // input triangles gathered from the scene
    int polygons = 0;
    std::string cacheFile;       // empty without a cache directory
};

// The scene's navigation mesh and its agents.
//
// When a scene has loaded (and on Rebake) it bakes the mesh of the live scene from the settings
// of its NavMeshSurface: every enabled solid (non-trigger) collider on an active object in the
// surface's layers that belongs to no body (no Rigidbody, CharacterController or agent on it or
// an ancestor). Boxes count as oriented boxes, other shapes as their world bounds. The mesh is
// loaded from the cache directory when it holds a bake of the same content, otherwise baked and
// written there. One info line names the outcome (baked or cached) and its time. Without a
// surface there is no mesh, and agents stay off the mesh with one warning per scene.
//
// In the agents phase (after the timers, before late updates) the live agents move by the
// scaled frame time; at time scale 0 they stand still.
class NavigationSystem final : public EngineModule {
public:
    NavigationSystem();
    ~NavigationSystem() override;

    void OnAdded(Engine& engine) override;
    void OnSceneUnloading() override;
    void OnSceneLoaded() override;
    void OnAnimate() override;

    // Where baked meshes are kept (created on first write); empty bakes without caching.
    void SetCacheDirectory(std::string directory) { cacheDirectory_ = std::move(directory); }
    [[nodiscard]] const std::string& cacheDirectory() const { return cacheDirectory_; }

    // Bakes or loads the live scene's mesh now and places every live agent anew.
    void Rebake();
    [[nodiscard]] const NavBakeReport& lastBake() const { return lastBake_; }

    // Path over all areas; false (PATH cleared) when an end is not within the snap tolerance of
    // the mesh or there is no mesh. A partial path (status Partial) ends at the nearest reachable
    // point and still returns true.
    bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavPath& path) const;
    // Nearest mesh point within the snap tolerance (1 m across, 2 m up or down).
    [[nodiscard]] std::optional<glm::vec3> NearestPoint(const glm::vec3& point) const;
    [[nodiscard]] const NavMesh& mesh() const { return mesh_; }
    [[nodiscard]] bool HasMesh() const { return mesh_.IsReady(); }

    // The static geometry Rebake would bake for SURFACE in the live scene.
    [[nodiscard]] NavMeshInput GatherGeometry(const NavMeshSurface& surface) const;

    // Engine side, for NavMeshAgent.
    [[nodiscard]] NavAgentSystem& agents() { return agents_; }
    [[nodiscard]] NavAgentId AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);

private:
    [[nodiscard]] std::string SceneName() const;
    void WarnNoMesh();

    Engine* engine_ = nullptr;
    std::string cacheDirectory_;
    NavMesh mesh_;
    NavAgentSystem agents_{mesh_};
    std::vector<Handle<NavMeshAgent>> live_;  // registered agents, in the order they became live
    NavBakeReport lastBake_;
    std::string noMeshReason_ = "no navigation mesh has been baked";
    bool loading_ = false;
    bool warnedNoMesh_ = false;
};

}  // namespace engine
