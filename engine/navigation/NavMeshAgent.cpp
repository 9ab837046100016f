/*
 * Ties a game object to an agent simulated by NavigationSystem and keeps the two in step both
 * ways. OnEnable registers the agent and OnDisable removes it; an id_ of generation 0 means not
 * registered. Queries and path commands go through Synced, which first sends the fields and any
 * outside change of the transform to the simulation, while WriteToObject carries simulated
 * movement back to the object. WritePose records the last pose and transform version, which is how
 * SyncFromObject tells the agent's own writes from moves made elsewhere.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/navigation/NavigationSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace engine {
namespace {

// Game code polls agents every frame; a refused call is reported at most this often (real time).
constexpr double kWarningIntervalSeconds = 1.0;
// A world position further than this from the agent's own last write was moved by someone else.
constexpr float kMovedTolerance = 1e-4f;

glm::vec3 Up(float metres) { return {0.0f, metres, 0.0f}; }

// Heading of a rotation's forward axis about +Y: 0 facing +Z, 90 facing +X.
float YawDegrees(const glm::quat& rotation) {
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    // A forward axis pointing almost straight up or down has no usable heading; rounding noise
    // would pick a random one, so 0 is returned.
    if (forward.x * forward.x + forward.z * forward.z < 1e-12f) {
        return 0.0f;
    }
    // x comes first, the reverse of the usual atan2(y, x) order: forward (1, 0, 0) gives 90 and
    // (0, 0, 1) gives 0.
    return glm::degrees(std::atan2(forward.x, forward.z));
}

std::string FormatPoint(const glm::vec3& p) {
    char text[96];
    // Very large floats print over 40 characters each, so three can outgrow the buffer; snprintf
    // then cuts the text short and still terminates it.
    std::snprintf(text, sizeof(text), "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return text;
}

}  // namespace

void NavMeshAgent::Reflect(TypeBuilder<NavMeshAgent>& type) {
    type.Field("speed", &NavMeshAgent::speed_)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed_)
        .Field("acceleration", &NavMeshAgent::acceleration_)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance_)
        .Field("autoBraking", &NavMeshAgent::autoBraking_)
        .Field("radius", &NavMeshAgent::radius_)
        .Field("height", &NavMeshAgent::height_)
        .Field("baseOffset", &NavMeshAgent::baseOffset_)
        .Method("ResetPath", &NavMeshAgent::ResetPath);
}

void NavMeshAgent::OnEnable() {
    NavigationSystem* system = System();
    if (!system) {
        Log::Warning(Describe() + ": the engine has no NavigationSystem; the agent stays off the mesh");
        return;
    }
    id_ = system->AddAgent(*this);
    // Moves the object onto the mesh at once, if the agent is on it, and records the pose later
    // syncs compare with.
    WritePose(*system, true);
}

void NavMeshAgent::OnDisable() {
    // True when OnEnable found no system, so there is nothing to remove.
    if (id_.generation == 0) {
        return;
    }
    if (NavigationSystem* system = System()) {
        system->RemoveAgent(*this);
    }
    // Cleared even if the system is already gone, so later calls see the agent as not registered.
    id_ = NavAgentId{};
}

// Checks run from the most basic cause to the most specific, so the warning names the first one
// that applies. All three share one timer, so a different reason within the same second is not
// logged.
bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    NavigationSystem* system = Synced();
    if (!system) {
        WarnLimited(lastDestinationWarning_,
                    Describe() + ": destination " + FormatPoint(target) + " ignored, " + NotLiveReason());
        return false;
    }
    if (!system->agents().OnMesh(id_)) {
        WarnLimited(lastDestinationWarning_, Describe() + ": destination " + FormatPoint(target) +
                                                 " ignored, the agent is not on the navigation mesh");
        return false;
    }
    if (!system->NearestPoint(target)) {
        WarnLimited(lastDestinationWarning_, Describe() + ": destination " + FormatPoint(target) +
                                                 " ignored, it is not on or near the navigation mesh");
        return false;
    }
    return system->agents().SetDestination(id_, target);
}

float NavMeshAgent::remainingDistance() {
    // Infinity keeps a test such as distance <= stoppingDistance from reading an agent without a
    // mesh as arrived.
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    NavigationSystem* system = Synced();
    if (!system) {
        WarnLimited(lastDistanceWarning_, Describe() + ": remaining distance is infinite, " + NotLiveReason());
        return kInfinity;
    }
    if (!system->agents().OnMesh(id_)) {
        WarnLimited(lastDistanceWarning_,
                    Describe() + ": remaining distance is infinite, the agent is not on the navigation mesh");
        return kInfinity;
    }
    return system->agents().RemainingDistance(id_);
}

// Not const, like the other queries here, because Synced may warp the agent or write the object's
// position first.
bool NavMeshAgent::isOnNavMesh() {
    NavigationSystem* system = Synced();
    return system && system->agents().OnMesh(id_);
}

bool NavMeshAgent::hasPath() {
    NavigationSystem* system = Synced();
    return system && system->agents().HasPath(id_);
}

glm::vec3 NavMeshAgent::velocity() {
    NavigationSystem* system = Synced();
    return system ? system->agents().Velocity(id_) : glm::vec3(0.0f);
}

glm::vec3 NavMeshAgent::destination() {
    NavigationSystem* system = Synced();
    if (!system) {
        // Without a live agent, the answer is the object's own ground point, meaning no journey
        // ahead.
        return transform().position() - Up(baseOffset_);
    }
    return system->agents().PathEnd(id_);
}

void NavMeshAgent::ResetPath() {
    if (NavigationSystem* system = Synced()) {
        system->agents().ResetPath(id_);
    }
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    NavigationSystem* system = Synced();
    if (!system) {
        Log::Warning(Describe() + ": cannot warp to " + FormatPoint(position) + ", " + NotLiveReason());
        return false;
    }
    // The caller gives the object's position while the agent stands baseOffset_ lower: with an
    // offset of 1, warping to y = 3 looks for the mesh at y = 2. Testing first means a refused
    // warp leaves the agent where it was.
    if (!system->NearestPoint(position - Up(baseOffset_))) {
        Log::Warning(Describe() + ": cannot warp to " + FormatPoint(position) +
                     ", it is not on or near the navigation mesh");
        return false;
    }
    system->agents().Warp(id_, position - Up(baseOffset_));
    WritePose(*system, true);
    return true;
}

void NavMeshAgent::SetSpeed(float metresPerSecond) {
    // With 0.0f as the first argument, std::max returns 0 for NaN as well as for negative input.
    // The setters below depend on the same order.
    speed_ = std::max(0.0f, metresPerSecond);
    PushParams();
}

void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) {
    angularSpeed_ = std::max(0.0f, degreesPerSecond);
    PushParams();
}

void NavMeshAgent::SetAcceleration(float metresPerSecondSquared) {
    acceleration_ = std::max(0.0f, metresPerSecondSquared);
    PushParams();
}

void NavMeshAgent::SetStoppingDistance(float metres) {
    stoppingDistance_ = std::max(0.0f, metres);
    PushParams();
}

void NavMeshAgent::SetAutoBraking(bool brake) {
    autoBraking_ = brake;
    PushParams();
}

void NavMeshAgent::SetRadius(float metres) {
    radius_ = std::max(0.0f, metres);
    PushParams();
}

void NavMeshAgent::SetHeight(float metres) {
    height_ = std::max(0.0f, metres);
    PushParams();
}

void NavMeshAgent::SetBaseOffset(float metres) {
    // Not clamped, so a negative offset sinks the object below its point on the mesh.
    baseOffset_ = metres;
    // The agent keeps its point on the mesh; its object moves to the new height.
    if (NavigationSystem* system = Synced()) {
        // The agent's own position has not changed, so only placed = true makes WritePose move the
        // object.
        WritePose(*system, true);
    }
}

// baseOffset_ is left out because the simulation works with points on the mesh; the offset is
// applied only when converting to and from the object's position.
NavAgentParams NavMeshAgent::Params() const {
    NavAgentParams params;
    params.radius = radius_;
    params.height = height_;
    params.speed = speed_;
    params.acceleration = acceleration_;
    params.angularSpeed = angularSpeed_;
    params.stoppingDistance = stoppingDistance_;
    params.autoBraking = autoBraking_;
    return params;
}

glm::vec3 NavMeshAgent::PlacementPoint() const { return transform().position() - Up(baseOffset_); }

float NavMeshAgent::ObjectHeading() const { return YawDegrees(transform().rotation()); }

void NavMeshAgent::PlaceAtObject(NavigationSystem& system) {
    if (id_.generation == 0) {
        return;
    }
    // Position and heading go in before WritePose, which reads both back and may lift or lower the
    // object onto the mesh.
    system.agents().Warp(id_, PlacementPoint());
    system.agents().SetHeading(id_, ObjectHeading());
    WritePose(system, true);
}

void NavMeshAgent::SyncFromObject(NavigationSystem& system) {
    if (id_.generation == 0) {
        return;
    }
    // Fields written through reflection (scene data, copies) bypass the setters.
    system.agents().SetParams(id_, Params());
    const Transform& t = transform();
    // WritePose stores the version after its own writes, so an equal version means nobody else has
    // touched the transform.
    if (t.Version() == writtenVersion_) {
        return;
    }
    // A change of rotation alone leaves the agent at its exact point on the mesh; only the heading
    // below is taken over.
    if (glm::distance(t.position(), writtenPosition_) > kMovedTolerance) {
        system.agents().Warp(id_, PlacementPoint());
    }
    system.agents().SetHeading(id_, ObjectHeading());
    WritePose(system, true);
}

void NavMeshAgent::WriteToObject(NavigationSystem& system) {
    if (id_.generation == 0) {
        return;
    }
    // With placed = false only what the simulation changed is written, so an idle agent does not
    // touch the transform.
    WritePose(system, false);
}

void NavMeshAgent::WritePose(NavigationSystem& system, bool placed) {
    NavAgentSystem& agents = system.agents();
    Transform& t = transform();
    const glm::vec3 agentPosition = agents.Position(id_);
    const float heading = agents.HeadingDegrees(id_);
    // Off the mesh the agent is wherever its object is; only the mesh moves the object.
    const bool writePosition = agents.OnMesh(id_) && (placed || agentPosition != writtenAgentPosition_);
    // When placed, the object's rotation is left as it is; only simulated turning is written to
    // it.
    const bool writeRotation = heading != writtenHeading_ && !placed;
    if (writePosition && writeRotation) {
        t.SetPositionAndRotation(agentPosition + Up(baseOffset_), agents.Rotation(id_));
    } else if (writePosition) {
        t.SetPosition(agentPosition + Up(baseOffset_));
    } else if (writeRotation) {
        t.SetRotation(agents.Rotation(id_));
    }
    writtenAgentPosition_ = agentPosition;
    writtenHeading_ = heading;
    // Read after the writes above. Read before them, the agent's own move would look like an
    // outside change at the next sync.
    writtenVersion_ = t.Version();
    writtenPosition_ = t.position();
}

NavigationSystem* NavMeshAgent::System() const { return engine().GetModule<NavigationSystem>(); }

// Returns null unless the agent is registered and the system still knows its id. Syncing before
// returning lets callers see a move made earlier in the same frame.
NavigationSystem* NavMeshAgent::Synced() {
    if (id_.generation == 0) {
        return nullptr;
    }
    NavigationSystem* system = System();
    if (!system || !system->agents().Contains(id_)) {
        return nullptr;
    }
    SyncFromObject(*system);
    return system;
}

void NavMeshAgent::PushParams() {
    // While unregistered the value simply stays in its field; once registered, SyncFromObject
    // sends all parameters again.
    if (id_.generation == 0) {
        return;
    }
    if (NavigationSystem* system = System()) {
        system->agents().SetParams(id_, Params());
    }
}

std::string NavMeshAgent::NotLiveReason() const {
    // The component's own switch is tested before its object, so an agent disabled on an inactive
    // object is reported as disabled.
    if (!enabled()) {
        return "the agent is disabled";
    }
    if (!gameObject()->activeInHierarchy()) {
        return "its object is inactive";
    }
    return "the agent is not registered with a NavigationSystem";
}

void NavMeshAgent::WarnLimited(double& lastTime, const std::string& text) {
    const double now = time().UnscaledNow();
    // Dropped calls do not move lastTime, so polling every frame still logs about once a second.
    // Unscaled time keeps that pace when the game is slowed or paused.
    if (now - lastTime < kWarningIntervalSeconds) {
        return;
    }
    lastTime = now;
    Log::Warning(text);
}

}  // namespace engine
