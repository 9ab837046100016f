/*
 * Builds a scene's navigation mesh from its static colliders and steps the agents that walk on it.
 * OnAdded has to come first, since baking and stepping use the engine pointer unchecked. Unloading
 * a scene empties the mesh, and loading the next one runs Rebake, which gathers boxes, asks the
 * cache for a mesh and then places the live agents. Between bakes, OnAnimate carries object state
 * into the shared agent simulation and its results back. Whichever step leaves the mesh empty also
 * records the reason, which WarnNoMesh later reports.
 */
#include "engine/navigation/NavigationSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace engine {

NavigationSystem::NavigationSystem() = default;

NavigationSystem::~NavigationSystem() = default;

void NavigationSystem::OnAdded(Engine& engine) { engine_ = &engine; }

void NavigationSystem::OnSceneUnloading() {
    // Agents of the next scene become live before its mesh exists; they must not be placed on
    // the old scene's mesh (and their objects moved there) in the meantime.
    mesh_.Clear();
    noMeshReason_ = "the scene is loading";
    loading_ = true;
    warnedNoMesh_ = false;
}

void NavigationSystem::OnSceneLoaded() {
    loading_ = false;
    Rebake();
}

void NavigationSystem::OnAnimate() {
    const float dt = engine_->time().DeltaTime();
    // No game code runs from here, so the list holds still while it is walked. Agents leave it
    // in OnDisable, before any destruction; dropping dead handles is only a guard.
    std::erase_if(live_, [](const Handle<NavMeshAgent>& agent) { return agent.IsEmpty(); });
    // Every agent is read before the one shared update and written only after it, so no agent's
    // result reaches an object while others are still being read.
    for (const Handle<NavMeshAgent>& handle : live_) {
        handle.Get()->SyncFromObject(*this);
    }
    agents_.Update(dt);
    for (const Handle<NavMeshAgent>& handle : live_) {
        handle.Get()->WriteToObject(*this);
    }
}

void NavigationSystem::Rebake() {
    const auto begin = std::chrono::steady_clock::now();
    lastBake_ = NavBakeReport{};
    // Lets each bake warn again if it too ends without a mesh.
    warnedNoMesh_ = false;
    const std::string scene = SceneName();

    std::vector<NavMeshSurface*> surfaces = engine_->scene().FindObjectsOfType<NavMeshSurface>();
    std::erase_if(surfaces, [](const NavMeshSurface* surface) { return !surface->enabled(); });
    bool ready = false;
    if (surfaces.empty()) {
        mesh_.Clear();
        noMeshReason_ = scene + " has no NavMeshSurface";
    } else {
        // The first surface found supplies both the layer mask and the bake settings; the others
        // contribute nothing.
        const NavMeshSurface& surface = *surfaces.front();
        if (surfaces.size() > 1) {
            Log::Warning(surface.Describe() + ": " + scene + " has " + std::to_string(surfaces.size()) +
                         " navigation surfaces; the mesh is baked with this one's settings");
        }
        const NavMeshInput input = GatherGeometry(surface);
        lastBake_.triangles = input.TriangleCount();
        if (input.Empty()) {
            mesh_.Clear();
            noMeshReason_ = surface.Describe() + " found no static solid colliders on its layers";
            Log::Warning("navigation: " + noMeshReason_ + "; " + scene + " has no navigation mesh");
        } else {
            const NavMeshCacheResult result =
                NavMeshCache::LoadOrBuild(input, surface.BuildSettings(), cacheDirectory_, mesh_);
            lastBake_.cacheFile = result.file;
            if (result.ok) {
                ready = true;
                lastBake_.baked = result.baked;
            } else {
                // LoadOrBuild has logged the failure.
                mesh_.Clear();
                noMeshReason_ = "the navigation bake of " + scene + " failed";
            }
        }
    }
    lastBake_.hasMesh = ready;
    // Read after every branch has either filled or cleared the mesh, so a failed bake reports the
    // cleared mesh's count.
    lastBake_.polygons = mesh_.PolygonCount();

    // Runs without a mesh too, so agents don't keep a placement from the previous one. Handles are
    // checked because dead ones are dropped only in OnAnimate.
    for (const Handle<NavMeshAgent>& handle : live_) {
        if (NavMeshAgent* agent = handle.Get()) {
            agent->PlaceAtObject(*this);
        }
    }
    lastBake_.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    if (ready) {
        char timing[160];
        std::snprintf(timing, sizeof(timing), " in %.2f ms (%zu triangles, %d polygons)", lastBake_.milliseconds,
                      lastBake_.triangles, lastBake_.polygons);
        Log::Info("navigation mesh of " + scene + (lastBake_.baked ? " baked" : " loaded from the cache") + timing);
    } else if (!live_.empty()) {
        // With no live agents the lack of a mesh goes unmentioned here; AddAgent warns when one
        // arrives.
        WarnNoMesh();
    }
}

bool NavigationSystem::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavPath& path) const {
    return mesh_.FindPath(from, to, path) != NavPathStatus::Failed;
}

std::optional<glm::vec3> NavigationSystem::NearestPoint(const glm::vec3& point) const {
    return mesh_.NearestPoint(point);
}

NavAgentId NavigationSystem::AddAgent(NavMeshAgent& agent) {
    const NavAgentId id = agents_.Add(agent.Params(), agent.PlacementPoint(), agent.ObjectHeading());
    live_.emplace_back(&agent);
    // Silent during loading, because the Rebake that follows places this agent and gives the
    // warning if there is still no mesh.
    if (!mesh_.IsReady() && !loading_) {
        WarnNoMesh();
    }
    return id;
}

void NavigationSystem::RemoveAgent(NavMeshAgent& agent) {
    // The id may already be gone from the simulation; the handle is dropped from the live list
    // either way.
    if (agents_.Contains(agent.agentId())) {
        agents_.Remove(agent.agentId());
    }
    const Handle<NavMeshAgent> handle(&agent);
    std::erase(live_, handle);
}

NavMeshInput NavigationSystem::GatherGeometry(const NavMeshSurface& surface) const {
    NavMeshInput input;
    for (const Collider* collider : engine_->scene().FindObjectsOfType<Collider>()) {
        if (!collider->enabled() || collider->isTrigger) {
            continue;
        }
        const GameObject& object = *collider->gameObject();
        // The range test must precede the shift, which is undefined for a negative or too large
        // count. Layer 3, for example, tests bit value 8.
        if (object.layer() < 0 || object.layer() >= Layers::kCount || !(surface.layers & (1u << object.layer()))) {
            continue;
        }
        bool moves = false;
        // Climbs from the collider's object to the root and stops at the first body owner, so a
        // collider nested deep under a moving object is left out as well.
        for (const GameObject* o = &object; o && !moves; o = o->parent()) {
            moves = PhysicsSystem::BodyOwnerOf(*o) != nullptr;
        }
        if (moves) {
            continue;
        }
        const ColliderShape shape = collider->LocalShape();
        if (shape.type == ShapeType::Box) {
            const Pose pose = collider->WorldPose();
            // A mirrored object has a negative scale, yet the box needs positive edges: size 2 at
            // scale -3 gives 6.
            input.AddBox(pose.position, shape.size * glm::abs(pose.scale), pose.rotation);
            continue;
        }
        // Bounds are axis-aligned, so no rotation is passed. A min of (1, 0, 1) and max of (3, 4,
        // 3) give a box of size (2, 4, 2) centred at (2, 2, 2).
        const Bounds bounds = collider->WorldBounds();
        input.AddBox(bounds.Center(), bounds.max - bounds.min);
    }
    return input;
}

std::string NavigationSystem::SceneName() const {
    const std::string& name = engine_->scene().name();
    return name.empty() ? std::string("the scene") : "scene '" + name + "'";
}

void NavigationSystem::WarnNoMesh() {
    if (warnedNoMesh_) {
        return;
    }
    warnedNoMesh_ = true;
    Log::Warning("navigation: " + noMeshReason_ + "; agents stay off the mesh");
}

}  // namespace engine
