#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class Collider;
class GameObject;
class NavMeshAgent;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class Animation_Controller;
class NPC_Controller;
class WayPointNPC;

// A guard's route (next to its NavMeshAgent, Animation_Controller and NPC_Controller): loops its
// WayPointNPC markers in order, waiting and animating at each, and turns the guard's model
// `NPC_Obj`. A pending step is postponed by another wait while isDeactive is set; no leg starts
// while the guard is stunned. Distract sends the guard to a point through its spare marker;
// the guard stays there until a pending or new step moves it on.
class WayPointMovementNPC final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<WayPointMovementNPC>& type);

    static constexpr float kStartDelaySeconds = 1.0f;

    bool isDeactive = false;
    bool isLoop = false;
    engine::Handle<engine::GameObject> NPC_Obj;
    std::vector<engine::Handle<WayPointNPC>> wayPointsData;
    int nextLocation = -1;
    int currentLocation = -1;
    engine::Handle<engine::NavMeshAgent> NavAgent;
    engine::Handle<Animation_Controller> npc_animationcontroller;
    engine::Handle<NPC_Controller> npc_controller;
    bool isDistracted = false;
    engine::Handle<WayPointNPC> distract_wayPoint;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Stores the route and the loop flag and, for a route that is not empty, starts a step after
    // STARTDELAY seconds.
    void Init(const std::vector<engine::Handle<WayPointNPC>>& pWayPointsData, bool pIsloop, float startDelay);
    // A timed step: after WAITTIME seconds another such step while isDeactive, else the next leg.
    void Move(float waitTime);
    void MoveToNextPosition();
    // Ignored while the guard is alerted or stunned.
    void Distract(const glm::vec3& pointForDistraction);
    void redowayPointsMovementWithWait(float t);
    void Deactivate();

private:
    engine::Task MoveAfter(float waitTime);
    [[nodiscard]] WayPointNPC* MarkerAt(int index) const;
    [[nodiscard]] bool Stunned() const;
    void SetState(const WayPointNPC& marker, bool onReach);
    void TurnModelToLocalZero();
};

}  // namespace game
