#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class NavMeshAgent;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A scripted walker: walks once to `destination` and then performs its scene action. When
// enabled it enables `navAgent` and sends it to `destination` (if set); the first frame its
// remaining distance is below navMeshDistance, PerformAction runs, once. Members override the
// enable step (chaining StartWalk when their walk should begin) and PerformAction.
class GenericWayPointMovement : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<GenericWayPointMovement>& type);

    float navMeshDistance = 3.0f;
    engine::Handle<engine::NavMeshAgent> navAgent;
    engine::Handle<engine::GameObject> destination;

    void OnEnable() override;
    void Update() override;

    // The action on arrival; the base does nothing.
    virtual void PerformAction() {}
    [[nodiscard]] bool actionDone() const { return isActionDone; }

protected:
    // The base enable step: the agent on and walking to the destination.
    void StartWalk();

private:
    bool isActionDone = false;
};

}  // namespace game
