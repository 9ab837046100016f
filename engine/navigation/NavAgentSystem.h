#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class NavMesh;

// Movement settings of one agent. Speeds in metres per second, angles in degrees.
struct NavAgentParams {
    float radius = 0.5f;  // kept for the caller; the mesh is baked for its own agent radius
    float height = 2.0f;
    float speed = 3.5f;  // maximum speed; 0 stands still
    float acceleration = 8.0f;
    float angularSpeed = 120.0f;  // degrees per second
    float stoppingDistance = 0.0f;
    bool autoBraking = true;  // slow down so as to halt at the stopping distance
};

// Names one agent of a NavAgentSystem; stale once the agent is removed.
struct NavAgentId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names an agent
    friend bool operator==(const NavAgentId&, const NavAgentId&) = default;
};

// Agents that walk the paths of one navigation mesh, ignoring physics and each other.
// Paths are computed at once when a destination is set. Update moves every agent along its
// path: the velocity accelerates toward the desired velocity (toward the next corner at the
// agent's speed, less when braking near the end) and the agent halts once the remaining
// distance is at most its stopping distance; while it moves its heading turns toward the
// velocity at its angular speed. Headings are yaw angles in degrees about +Y, 0 facing +Z and
// 90 facing +X. Velocities lie in the ground plane.
//
// The mesh must outlive the system and stay where it is; when it is baked or loaded again,
// every agent is placed anew at the nearest point of the new mesh with no path.
// Calls naming an unknown agent log a warning and do nothing (getters return neutral values).
class NavAgentSystem {
public:
    explicit NavAgentSystem(const NavMesh& mesh);
    ~NavAgentSystem();
    NavAgentSystem(const NavAgentSystem&) = delete;
    NavAgentSystem& operator=(const NavAgentSystem&) = delete;

    // Adds an agent at the mesh point nearest POSITION (within the mesh's snap tolerance),
    // with no path and zero velocity. If there is none it stays at POSITION, off the mesh.
    [[nodiscard]] NavAgentId Add(const NavAgentParams& params, const glm::vec3& position, float headingDegrees = 0.0f);
    void Remove(NavAgentId id);
    [[nodiscard]] bool Contains(NavAgentId id) const;
    [[nodiscard]] std::size_t Count() const;

    // Computes the path now. An unreachable destination paths to the nearest reachable point.
    // Returns false with a warning, keeping the current path, when the agent is off the mesh
    // or the destination is not within the snap tolerance of the mesh.
    bool SetDestination(NavAgentId id, const glm::vec3& destination);
    // Drops the path and stops at once.
    void ResetPath(NavAgentId id);
    // Moves the agent to the mesh point nearest POSITION, drops its path and zeroes its
    // velocity. Off the mesh it stays at POSITION, off the mesh, and returns false.
    bool Warp(NavAgentId id, const glm::vec3& position);

    // Applies at once: a lower speed limits the velocity immediately.
    void SetParams(NavAgentId id, const NavAgentParams& params);
    void SetSpeed(NavAgentId id, float speed);
    void SetStoppingDistance(NavAgentId id, float distance);
    void SetHeading(NavAgentId id, float headingDegrees);

    // Advances every agent by DT seconds of game time, in the order they were added.
    void Update(float dt);

    [[nodiscard]] NavAgentParams Params(NavAgentId id) const;
    [[nodiscard]] glm::vec3 Position(NavAgentId id) const;
    [[nodiscard]] glm::vec3 Velocity(NavAgentId id) const;
    [[nodiscard]] float HeadingDegrees(NavAgentId id) const;
    [[nodiscard]] glm::quat Rotation(NavAgentId id) const;
    [[nodiscard]] bool OnMesh(NavAgentId id) const;
    [[nodiscard]] bool HasPath(NavAgentId id) const;
    // End of the current path (the destination snapped to the mesh, or the nearest reachable
    // point); the agent's position when it has no path.
    [[nodiscard]] glm::vec3 PathEnd(NavAgentId id) const;
    // Path length from the agent to its path's end; 0 without a path; +infinity off the mesh.
    [[nodiscard]] float RemainingDistance(NavAgentId id) const;
    // The agent's position followed by the remaining corners of its path.
    [[nodiscard]] std::vector<glm::vec3> PathCorners(NavAgentId id) const;

private:
    struct Agent;
    Agent* Find(NavAgentId id) const;
    Agent* FindOrWarn(NavAgentId id, const char* operation) const;
    void SyncWithMesh();
    bool Place(Agent& agent, const glm::vec3& position);
    void Refresh(Agent& agent);
    void Step(Agent& agent, float dt);

    const NavMesh& mesh_;
    std::uint64_t meshRevision_ = 0;
    std::vector<std::unique_ptr<Agent>> slots_;
    std::vector<std::uint32_t> generations_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> order_;  // live slots in the order their agents were added
    struct Scratch;
    std::unique_ptr<Scratch> scratch_;
};

}  // namespace engine
