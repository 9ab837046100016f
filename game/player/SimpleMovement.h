#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class Animator;
class Collider;
class GameObject;
class NavMeshAgent;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class WayPoint;

// A scripted walker along waypoints (a navigation agent on the same object). Init stores the
// route and starts walking after a delay; each leg takes the next waypoint's agent speed,
// animator speed and "State", enables its box trigger and turns the body Obj. Arriving (a
// "WayPoint" collider entering this trigger) disables that trigger, plays its sound, stops the
// agent, plays its arrival state and waits its waitTime before the next leg. In order the walk
// stops after the last waypoint unless isLoop; in random order any waypoint may come next,
// the same one included.
class SimpleMovement final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SimpleMovement>& type);

    bool isSelfInit = false;
    bool isLoop = false;
    bool moveRandomInWayPoints = false;
    int nextLocation = -1;
    int tempLocation = -1;
    int currentLocation = -1;
    engine::Handle<engine::Animator> animatorController;
    engine::Handle<engine::GameObject> Obj;
    std::vector<engine::Handle<WayPoint>> wayPointsData;
    engine::Handle<engine::NavMeshAgent> NavAgent;  // on the same object, taken when created

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Init(const std::vector<engine::Handle<WayPoint>>& pWayPointsData, float startDelay, bool pIsloop,
              bool randomWaypoints);
    void MoveToNextPosition();

private:
    engine::Task WalkAfter(float seconds);
    void TurnBody(const WayPoint& toward);

    engine::CoroutineHandle walk_;
};

}  // namespace game
