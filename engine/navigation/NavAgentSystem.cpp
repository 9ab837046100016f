/*
 * Walks agents along paths on a navigation mesh with Detour's path corridor. SetDestination
 * searches for a polygon path and stores it in the agent's corridor; Update then steps each agent
 * in turn. Refresh recomputes the corners and the remaining distance after each change of path or
 * position, and Step and the getters rely on those stored values. Agents live in reusable slots,
 * where a generation count tells a stale id from a live one. Add, SetDestination, ResetPath, Warp
 * and Update first compare the mesh revision, because polygon references do not survive a new
 * mesh.
 */
#include "engine/navigation/NavAgentSystem.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

namespace {

// Sizes both the search buffer and each agent's corridor, so a path that was found always fits the
// corridor it is copied to.
constexpr int kMaxPathPolys = 4096;
constexpr int kMaxCorners = 256;
// At or below this speed the heading is left alone, as the direction of so small a velocity means
// little.
constexpr float kMovingSpeed = 1e-4f;

std::string Describe(NavAgentId id) {
    return "navigation agent " + std::to_string(id.index) + "." + std::to_string(id.generation);
}

std::string Describe(const glm::vec3& p) {
    char text[96];
    std::snprintf(text, sizeof(text), "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return text;
}

// Brings an angle into (-180, 180], so that the difference of two headings becomes the shorter
// turn: 350 gives -10, -190 gives 170, and -180 gives 180.
float WrapDegrees(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180.0f) {
        degrees -= 360.0f;
    } else if (degrees <= -180.0f) {
        degrees += 360.0f;
    }
    return degrees;
}

glm::vec3 Planar(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }

// Shortens a vector without changing its direction. The test for zero length keeps the division
// defined even if maxLength is negative.
glm::vec3 ClampLength(const glm::vec3& v, float maxLength) {
    const float length = glm::length(v);
    if (length <= maxLength || length <= 0.0f) {
        return v;
    }
    return v * (maxLength / length);
}

}  // namespace

// One search buffer serves all agents: SetDestination copies the result into the agent's corridor
// before it returns, so nothing here has to last beyond a call.
struct NavAgentSystem::Scratch {
    std::vector<dtPolyRef> polys = std::vector<dtPolyRef>(kMaxPathPolys);
};

// hasPath is true only while onMesh is: Place clears it, and SetDestination sets it only for an
// agent on the mesh. Corners and remaining are derived from the corridor by Refresh and go stale
// if the corridor changes without it.
struct NavAgentSystem::Agent {
    NavAgentId id;
    NavAgentParams params;
    dtPathCorridor corridor;
    bool onMesh = false;
    bool hasPath = false;
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float heading = 0.0f;
    float remaining = 0.0f;
    // Corners from the position to the path's end, as the corridor sees them now.
    std::vector<glm::vec3> corners;
    // Output buffers for findCorners, three floats a corner, kept with the agent so that a step
    // need not allocate them again.
    std::vector<float> cornerVerts = std::vector<float>(kMaxCorners * 3);
    std::vector<unsigned char> cornerFlags = std::vector<unsigned char>(kMaxCorners);
    std::vector<dtPolyRef> cornerPolys = std::vector<dtPolyRef>(kMaxCorners);
};

NavAgentSystem::NavAgentSystem(const NavMesh& mesh)
    : mesh_(mesh), meshRevision_(mesh.Revision()), scratch_(std::make_unique<Scratch>()) {}

NavAgentSystem::~NavAgentSystem() = default;

NavAgentId NavAgentSystem::Add(const NavAgentParams& params, const glm::vec3& position, float headingDegrees) {
    SyncWithMesh();
    std::uint32_t index = 0;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
        generations_.push_back(0);
    }
    // Raised before use, so the first agent in a slot gets generation 1 and 0 stays free to mean
    // no agent. The next agent in that slot gets 2, and ids holding 1 stop matching.
    ++generations_[index];
    auto agent = std::make_unique<Agent>();
    // init allocates the corridor's polygon buffer, so it has to come before Place, which resets
    // the corridor.
    agent->corridor.init(kMaxPathPolys);
    agent->id = NavAgentId{index, generations_[index]};
    agent->params = params;
    agent->params.speed = std::max(0.0f, params.speed);
    agent->heading = WrapDegrees(headingDegrees);
    Place(*agent, position);
    slots_[index] = std::move(agent);
    order_.push_back(index);
    return slots_[index]->id;
}

void NavAgentSystem::Remove(NavAgentId id) {
    if (!FindOrWarn(id, "remove")) {
        return;
    }
    // The generation is left as it is until Add reuses the slot; until then the null pointer is
    // what makes Find reject the old id.
    slots_[id.index].reset();
    freeSlots_.push_back(id.index);
    // Erasing in place, though linear in the number of agents, keeps the rest in the order they
    // were added, which Update follows.
    order_.erase(std::find(order_.begin(), order_.end(), id.index));
}

bool NavAgentSystem::Contains(NavAgentId id) const { return Find(id) != nullptr; }

std::size_t NavAgentSystem::Count() const { return order_.size(); }

bool NavAgentSystem::SetDestination(NavAgentId id, const glm::vec3& destination) {
    SyncWithMesh();
    Agent* agent = FindOrWarn(id, "set destination");
    if (!agent) {
        return false;
    }
    if (!agent->onMesh) {
        Log::Warning(Describe(id) + ": destination " + Describe(destination) +
                     " ignored, the agent is not on the navigation mesh");
        return false;
    }
    std::uint64_t endPolygon = 0;
    glm::vec3 end(0.0f);
    if (!mesh_.Locate(destination, endPolygon, end)) {
        Log::Warning(Describe(id) + ": destination " + Describe(destination) +
                     " ignored, it is not on or near the navigation mesh");
        return false;
    }
    dtNavMeshQuery* query = mesh_.DetourQuery();
    const dtQueryFilter* filter = mesh_.DetourFilter();
    const auto endRef = static_cast<dtPolyRef>(endPolygon);
    int polyCount = 0;
    // The search starts at the polygon the agent stands on. If the destination cannot be reached,
    // Detour still succeeds, with a partial path toward it. The corridor is not touched until the
    // search has succeeded, so a failure keeps the path in use.
    const dtStatus status = query->findPath(agent->corridor.getFirstPoly(), endRef, agent->corridor.getPos(), &end.x,
                                            filter, scratch_->polys.data(), &polyCount, kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) {
        Log::Warning(Describe(id) + ": no path to " + Describe(destination));
        return false;
    }
    const dtPolyRef last = scratch_->polys[static_cast<std::size_t>(polyCount - 1)];
    glm::vec3 target = end;
    // A partial path ends in a polygon other than the one asked for. The target then becomes the
    // point of that last polygon closest to the destination, since the corridor's target has to
    // lie in its last polygon.
    if (last != endRef) {
        query->closestPointOnPoly(last, &end.x, &target.x, nullptr);
    }
    agent->corridor.setCorridor(&target.x, scratch_->polys.data(), polyCount);
    agent->hasPath = true;
    Refresh(*agent);
    return true;
}

void NavAgentSystem::ResetPath(NavAgentId id) {
    SyncWithMesh();
    Agent* agent = FindOrWarn(id, "reset path");
    if (!agent) {
        return;
    }
    agent->velocity = glm::vec3(0.0f);
    agent->hasPath = false;
    if (agent->onMesh) {
        // Shrinks the corridor to the single polygon under the agent, with the target at its own
        // position.
        agent->corridor.reset(agent->corridor.getFirstPoly(), &agent->position.x);
    }
    Refresh(*agent);
}

bool NavAgentSystem::Warp(NavAgentId id, const glm::vec3& position) {
    SyncWithMesh();
    Agent* agent = FindOrWarn(id, "warp");
    if (!agent) {
        return false;
    }
    return Place(*agent, position);
}

void NavAgentSystem::SetParams(NavAgentId id, const NavAgentParams& params) {
    Agent* agent = FindOrWarn(id, "set parameters");
    if (!agent) {
        return;
    }
    agent->params = params;
    agent->params.speed = std::max(0.0f, params.speed);
    agent->velocity = ClampLength(agent->velocity, agent->params.speed);
}

void NavAgentSystem::SetSpeed(NavAgentId id, float speed) {
    Agent* agent = FindOrWarn(id, "set speed");
    if (!agent) {
        return;
    }
    agent->params.speed = std::max(0.0f, speed);
    agent->velocity = ClampLength(agent->velocity, agent->params.speed);
}

void NavAgentSystem::SetStoppingDistance(NavAgentId id, float distance) {
    Agent* agent = FindOrWarn(id, "set stopping distance");
    if (!agent) {
        return;
    }
    agent->params.stoppingDistance = distance;
}

void NavAgentSystem::SetHeading(NavAgentId id, float headingDegrees) {
    Agent* agent = FindOrWarn(id, "set heading");
    if (!agent) {
        return;
    }
    agent->heading = WrapDegrees(headingDegrees);
}

void NavAgentSystem::Update(float dt) {
    SyncWithMesh();
    // Written as a negation so that NaN is refused as well as zero and negative times; Step
    // divides by dt.
    if (!(dt > 0.0f)) {
        return;
    }
    for (std::uint32_t index : order_) {
        Step(*slots_[index], dt);
    }
}

NavAgentParams NavAgentSystem::Params(NavAgentId id) const {
    const Agent* agent = Find(id);
    return agent ? agent->params : NavAgentParams{};
}

glm::vec3 NavAgentSystem::Position(NavAgentId id) const {
    const Agent* agent = Find(id);
    return agent ? agent->position : glm::vec3(0.0f);
}

glm::vec3 NavAgentSystem::Velocity(NavAgentId id) const {
    const Agent* agent = Find(id);
    return agent ? agent->velocity : glm::vec3(0.0f);
}

float NavAgentSystem::HeadingDegrees(NavAgentId id) const {
    const Agent* agent = Find(id);
    return agent ? agent->heading : 0.0f;
}

glm::quat NavAgentSystem::Rotation(NavAgentId id) const {
    return glm::angleAxis(glm::radians(HeadingDegrees(id)), glm::vec3(0.0f, 1.0f, 0.0f));
}

bool NavAgentSystem::OnMesh(NavAgentId id) const {
    const Agent* agent = Find(id);
    return agent && agent->onMesh;
}

bool NavAgentSystem::HasPath(NavAgentId id) const {
    const Agent* agent = Find(id);
    return agent && agent->hasPath;
}

glm::vec3 NavAgentSystem::PathEnd(NavAgentId id) const {
    const Agent* agent = Find(id);
    if (!agent) {
        return glm::vec3(0.0f);
    }
    if (!agent->hasPath) {
        return agent->position;
    }
    const float* target = agent->corridor.getTarget();
    return {target[0], target[1], target[2]};
}

float NavAgentSystem::RemainingDistance(NavAgentId id) const {
    const Agent* agent = Find(id);
    return agent ? agent->remaining : 0.0f;
}

std::vector<glm::vec3> NavAgentSystem::PathCorners(NavAgentId id) const {
    const Agent* agent = Find(id);
    if (!agent) {
        return {};
    }
    // Without a path, or off the mesh, the result is the position alone, because Refresh leaves
    // the corners empty.
    std::vector<glm::vec3> corners{agent->position};
    corners.insert(corners.end(), agent->corners.begin(), agent->corners.end());
    return corners;
}

NavAgentSystem::Agent* NavAgentSystem::Find(NavAgentId id) const {
    // slots_ and generations_ grow together in Add, so one bounds test covers both.
    if (id.generation == 0 || id.index >= slots_.size() || generations_[id.index] != id.generation) {
        return nullptr;
    }
    return slots_[id.index].get();
}

NavAgentSystem::Agent* NavAgentSystem::FindOrWarn(NavAgentId id, const char* operation) const {
    Agent* agent = Find(id);
    if (!agent) {
        Log::Warning(Describe(id) + ": cannot " + operation + ", there is no such agent");
    }
    return agent;
}

void NavAgentSystem::SyncWithMesh() {
    if (mesh_.Revision() == meshRevision_) {
        return;
    }
    meshRevision_ = mesh_.Revision();
    // Polygon references of the old mesh mean nothing in the new one.
    for (std::uint32_t index : order_) {
        Agent& agent = *slots_[index];
        Place(agent, agent.position);
    }
}

// Shared by Add, Warp and SyncWithMesh. The old path is dropped even when the agent lands on the
// mesh again, so it needs a new destination to go on walking.
bool NavAgentSystem::Place(Agent& agent, const glm::vec3& position) {
    agent.velocity = glm::vec3(0.0f);
    agent.hasPath = false;
    std::uint64_t polygon = 0;
    glm::vec3 onMesh(0.0f);
    agent.onMesh = mesh_.Locate(position, polygon, onMesh);
    if (agent.onMesh) {
        agent.position = onMesh;
        agent.corridor.reset(static_cast<dtPolyRef>(polygon), &onMesh.x);
    } else {
        agent.position = position;
        // 0 is Detour's null polygon reference; the onMesh checks elsewhere keep it out of path
        // queries.
        agent.corridor.reset(0, &position.x);
    }
    Refresh(agent);
    return agent.onMesh;
}

void NavAgentSystem::Refresh(Agent& agent) {
    agent.corners.clear();
    if (!agent.onMesh) {
        // Infinity keeps a caller that compares the remaining distance with a stopping distance
        // from taking a stray agent as arrived.
        agent.remaining = std::numeric_limits<float>::infinity();
        return;
    }
    if (!agent.hasPath) {
        agent.remaining = 0.0f;
        return;
    }
    // Detour drops leading corners the agent has practically reached, so the count can be 0 at the
    // path's end. The remaining distance is then 0, and Step treats the empty list as arrival.
    const int count = agent.corridor.findCorners(agent.cornerVerts.data(), agent.cornerFlags.data(),
                                                 agent.cornerPolys.data(), kMaxCorners, mesh_.DetourQuery(),
                                                 mesh_.DetourFilter());
    float remaining = 0.0f;
    glm::vec3 previous = agent.position;
    // Sums the legs from the agent onward: from (0, 0, 0) by way of (3, 0, 0) to (3, 0, 4) gives 3
    // + 4 = 7.
    for (int i = 0; i < count; ++i) {
        const float* c = &agent.cornerVerts[static_cast<std::size_t>(i) * 3];
        const glm::vec3 corner(c[0], c[1], c[2]);
        remaining += glm::distance(previous, corner);
        agent.corners.push_back(corner);
        previous = corner;
    }
    const float* target = agent.corridor.getTarget();
    const glm::vec3 end(target[0], target[1], target[2]);
    // The end flag tells a list that just fills the buffer from one that was cut short.
    if (count == kMaxCorners && !(agent.cornerFlags[kMaxCorners - 1] & DT_STRAIGHTPATH_END)) {
        // More turns than the buffer holds: count the rest as a straight line.
        remaining += glm::distance(previous, end);
        agent.corners.push_back(end);
    }
    agent.remaining = remaining;
}

void NavAgentSystem::Step(Agent& agent, float dt) {
    if (!agent.onMesh || !agent.hasPath) {
        agent.velocity = glm::vec3(0.0f);
        return;
    }
    const NavAgentParams& p = agent.params;
    // Arrival stops the agent but keeps its path, so a smaller stopping distance set later lets it
    // walk on.
    if (agent.corners.empty() || agent.remaining <= p.stoppingDistance || p.speed <= 0.0f) {
        agent.velocity = glm::vec3(0.0f);
        return;
    }

    // Steering is done in the ground plane only; the height comes from the corridor when the agent
    // is moved.
    const glm::vec3 toCorner = Planar(agent.corners.front() - agent.position);
    const float cornerDistance = glm::length(toCorner);
    // Standing on the corner gives no direction, instead of a division by zero.
    const glm::vec3 direction = cornerDistance > 1e-6f ? toCorner / cornerDistance : glm::vec3(0.0f);
    float desiredSpeed = p.speed;
    if (p.autoBraking) {
        // The fastest speed from which braking at the agent's acceleration halts at the
        // stopping distance.
        const float brakingDistance = std::max(0.0f, agent.remaining - p.stoppingDistance);
        // This is v = sqrt(2ad). With acceleration 8 and 1 m left to brake in, the limit is 4 m/s,
        // so a speed of 3.5 still holds; with 0.25 m left it falls to 2 m/s.
        desiredSpeed = std::min(desiredSpeed, std::sqrt(2.0f * std::max(0.0f, p.acceleration) * brakingDistance));
    }
    // Velocity approaches the desired one by at most acceleration times dt. With acceleration 8
    // and dt 0.1 that is 0.8 m/s a step, so reaching 3.5 from rest takes five steps.
    const glm::vec3 change = ClampLength(direction * desiredSpeed - agent.velocity, std::max(0.0f, p.acceleration) * dt);
    agent.velocity = ClampLength(agent.velocity + change, p.speed);

    glm::vec3 step = agent.velocity * dt;
    // Never walk past the end of the path.
    if (agent.corners.size() == 1 && glm::length(step) >= cornerDistance) {
        // Only the last corner needs this. An earlier one may be overrun, as Refresh then finds
        // the corners again from wherever the agent ended up.
        step = toCorner;
    }
    const glm::vec3 before = agent.position;
    const glm::vec3 wanted = agent.position + step;
    // The move is held to the mesh surface and may end short of the wanted point, so the position
    // is read back from the corridor. If it fails, the position stays and the velocity below
    // becomes zero.
    if (agent.corridor.movePosition(&wanted.x, mesh_.DetourQuery(), mesh_.DetourFilter())) {
        const float* moved = agent.corridor.getPos();
        agent.position = glm::vec3(moved[0], moved[1], moved[2]);
    }
    // The velocity is what the agent really did, so a wall it slid along slows it.
    agent.velocity = Planar(agent.position - before) / dt;
    if (glm::length(agent.velocity) > kMovingSpeed) {
        // x comes before z so that the angle is measured from +Z toward +X.
        const float target = glm::degrees(std::atan2(agent.velocity.x, agent.velocity.z));
        const float maxTurn = std::max(0.0f, p.angularSpeed) * dt;
        // From heading 170 to target -170 the difference of -340 wraps to 20, so the agent turns
        // through 180 and not the long way back. At 120 degrees per second and dt 0.1 the turn is
        // cut to 12, and the heading goes to 182, stored as -178.
        const float turn = std::clamp(WrapDegrees(target - agent.heading), -maxTurn, maxTurn);
        agent.heading = WrapDegrees(agent.heading + turn);
    }
    Refresh(agent);
    // Tested again with the distance Refresh has just computed, so the agent reads as stopped in
    // the same update in which it arrives.
    if (agent.remaining <= p.stoppingDistance) {
        agent.velocity = glm::vec3(0.0f);
    }
}

}  // namespace engine
