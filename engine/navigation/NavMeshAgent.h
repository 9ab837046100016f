#pragma once

#include "engine/core/Component.h"
#include "engine/navigation/NavAgentSystem.h"
#include "engine/physics/KinematicBodySource.h"

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

namespace engine {

class NavigationSystem;
template <class T>
class TypeBuilder;

// An agent that walks its object over the scene's navigation mesh (NavigationSystem).
//
// Only a live agent (enabled, object active in hierarchy) is on the mesh: becoming live places
// it at the mesh point nearest its object's position (less baseOffset) with no path and zero
// velocity; disabling it or hiding its object stops it at once and drops its path. Paths are
// computed at once by SetDestination. In the agents phase of every frame the agent moves its
// object along the path at up to `speed` m/s of game time (frozen at time scale 0), ignoring
// colliders, and halts once the remaining distance is at most the stopping distance; while it
// moves it turns its object's heading (yaw) toward its velocity at `angularSpeed` degrees per
// second, and standing still it leaves the rotation alone. A rotation written by a script is
// taken as the agent's heading. A write of the object's world position by anyone else (detected
// through Transform::Version) warps the agent to the mesh point nearest it and drops its path.
//
// Settings can be written at any time; written while the agent is disabled they apply when it
// is live again. A lower speed limits the velocity at once; speed 0 stands still.
// For contacts its object is a kinematic body that follows the agent.
class NavMeshAgent final : public Component, public KinematicBodySource {
public:
    static void Reflect(TypeBuilder<NavMeshAgent>& type);

    void OnEnable() override;
    void OnDisable() override;

    // Computes the path to TARGET now (an unreachable target paths to the nearest reachable
    // point); remainingDistance() reflects it at once. Ignored with a warning, keeping the current
    // path, when the agent is disabled, its object inactive, it is off the mesh or TARGET is not
    // near the mesh.
    bool SetDestination(const glm::vec3& target);
    // Path length from the agent to the end of its path; 0 before any destination; +infinity
    // (with a rate-limited warning) when disabled, inactive or off the mesh. The queries below
    // first adopt a pending script write of the object's pose, so they are not const.
    [[nodiscard]] float remainingDistance();
    // Enabled, active in hierarchy and standing on the mesh.
    [[nodiscard]] bool isOnNavMesh();
    [[nodiscard]] bool hasPath();
    // Metres per second in the ground plane; zero when not moving or not live.
    [[nodiscard]] glm::vec3 velocity();
    // End of the current path on the mesh (the target snapped, or the nearest reachable point);
    // without a path, the agent's own point on the mesh.
    [[nodiscard]] glm::vec3 destination();
    // Drops the path and stands still at once.
    void ResetPath();
    // Moves the agent and its object to the mesh point nearest POSITION, with no path and zero
    // velocity. False (with a warning, nothing moved) when not live or POSITION is not near the mesh.
    bool Warp(const glm::vec3& position);

    [[nodiscard]] float speed() const { return speed_; }
    void SetSpeed(float metresPerSecond);
    [[nodiscard]] float angularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float degreesPerSecond);
    [[nodiscard]] float acceleration() const { return acceleration_; }
    void SetAcceleration(float metresPerSecondSquared);
    [[nodiscard]] float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float metres);
    [[nodiscard]] bool autoBraking() const { return autoBraking_; }
    void SetAutoBraking(bool brake);
    [[nodiscard]] float radius() const { return radius_; }
    void SetRadius(float metres);
    [[nodiscard]] float height() const { return height_; }
    void SetHeight(float metres);
    // Height of the object's origin above the agent's point on the mesh.
    [[nodiscard]] float baseOffset() const { return baseOffset_; }
    void SetBaseOffset(float metres);

    // Engine side, for the NavigationSystem. The id is empty while the agent is not live.
    [[nodiscard]] NavAgentId agentId() const { return id_; }
    [[nodiscard]] NavAgentParams Params() const;
    // Where the agent stands for its object's position (baseOffset below it), and the object's
    // heading (yaw degrees, 0 facing +Z, 90 facing +X).
    [[nodiscard]] glm::vec3 PlacementPoint() const;
    [[nodiscard]] float ObjectHeading() const;
    // Places the agent anew at the point nearest its object (after a bake).
    void PlaceAtObject(NavigationSystem& system);
    // Before the agents move: adopts script writes of the pose and the current settings.
    void SyncFromObject(NavigationSystem& system);
    // After the agents moved: writes the agent's pose to its object where it changed.
    void WriteToObject(NavigationSystem& system);

private:
    [[nodiscard]] NavigationSystem* System() const;
    // The system when the agent is registered with it, after adopting pending pose writes.
    NavigationSystem* Synced();
    void PushParams();
    // Mirrors the agent's pose onto its object: after a placement the position only (the
    // heading came from the object), otherwise whatever moved or turned.
    void WritePose(NavigationSystem& system, bool placed);
    [[nodiscard]] std::string NotLiveReason() const;
    void WarnLimited(double& lastTime, const std::string& text);

    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0.0f;
    bool autoBraking_ = true;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float baseOffset_ = 0.0f;

    NavAgentId id_;
    std::uint64_t writtenVersion_ = 0;  // the transform's version after the agent's own last write
    glm::vec3 writtenPosition_{0.0f};       // the object's world position then
    glm::vec3 writtenAgentPosition_{0.0f};  // the agent's point on the mesh then
    float writtenHeading_ = 0.0f;
    double lastDistanceWarning_ = -1.0e9;
    double lastDestinationWarning_ = -1.0e9;
};

}  // namespace engine
