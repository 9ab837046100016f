#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class CharacterController;
class NavMeshAgent;
class TypeRegistry;
template <class T>
class TypeBuilder;
}  // namespace engine

// The small behaviours of the peer workload scene.
namespace peer {

// Tallies of everything the workload's behaviours did, to check that the run did its work.
struct WorkloadTally {
    std::uint64_t triggerEnters = 0;
    std::uint64_t triggerLeaves = 0;
    std::uint64_t sightRays = 0;
    std::uint64_t sightHits = 0;  // rays whose first hit was the player
    std::uint64_t waypointsReached = 0;
    std::uint64_t playerTurns = 0;
    static WorkloadTally& Instance();
};

// On a trigger zone: counts the enters and leaves it is told of.
class TriggerCounter final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<TriggerCounter>& type);
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

// On the agent: walks the waypoints in a loop, the next one set once it is within the arrival
// distance of the current one.
class WaypointLoop final : public engine::Component {
public:
    std::vector<glm::vec3> waypoints;
    float arrivalDistance = 0.5f;

    static void Reflect(engine::TypeBuilder<WaypointLoop>& type);
    void Start() override;
    void Update() override;

private:
    std::size_t next_ = 0;
};

// On the agent: every `interval` seconds a ray from its eye toward the target, on `mask`.
class SightRay final : public engine::Component {
public:
    engine::Handle<engine::GameObject> target;
    float eyeHeight = 1.6f;
    float interval = 0.4f;
    float maxDistance = 100.0f;
    std::uint32_t mask = 0;

    static void Reflect(engine::TypeBuilder<SightRay>& type);
    void Start() override;

private:
    engine::Task Look();
};

// On the player: walks between two ground points at `speed` with the character mover, falling by
// 9.8 x frame time every frame as the player capsule does.
class SegmentWalker final : public engine::Component {
public:
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    float speed = 1.2f;

    static void Reflect(engine::TypeBuilder<SegmentWalker>& type);
    void Update() override;

private:
    bool outbound_ = true;
};

void RegisterPeerTypes(engine::TypeRegistry& registry);

}  // namespace peer
