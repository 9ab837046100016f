#pragma once

#include "game/enemy/Enemy_States.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class Animator;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class AlertComponent;
class WayPointMovement;

// The one place that drives the enemy's animator (its integer parameter "State" holds an
// Enemy_States value), and the listener that turns a waypoint arrival into the waypoint's arrival
// behaviour: sound, animation, hint step and the looking-for-the-player switch.
//
// While enabled it listens to Neighbor's OnWayPointReached (OnStop) and OnMoveStart, and to
// NeighbourController::OnAlert; disabling it removes the three. The references are read when it
// is enabled, so they must be set before (scene fields resolve before the enable step).
class EnemyAnimationController final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EnemyAnimationController>& type);

    engine::Handle<engine::Animator> animatorController;  // the enemy's animator
    engine::Handle<WayPointMovement> Neighbor;  // the enemy's patrol
    engine::Handle<engine::GameObject> Obj;  // the visible model whose local rotation the tweens reset
    engine::Handle<AlertComponent> alerComp;  // receives the looking switch on arrival, or none

    void OnEnable() override;
    void OnDisable() override;

    // Sets the animator's integer "State".
    void ChnageAnimationState(Enemy_States newState);
    // Fires the animator trigger TRIGGER.
    void SetAnimationTrigger(const std::string& trigger);
    // Replaces the animator's controller asset by name; it restarts in the asset's default state.
    void ChangeAnimationController(const std::string& controller);

    // A leg starts: the model's local rotation goes to (0, 0, 0) over 0.01 s.
    void OnMoveStart();
    // Arrival at Neighbor's waypoint nextLocation: its sound, animationToPlay, hint step and
    // detection switch. Nothing before the first leg (nextLocation below 0).
    void OnStop();
    // An alert begins, or a catch: the model's local rotation goes to (0, 0, 0) over 0.1 s.
    void OnAlert();

    // For animation and scene events.
    void ChangeHairColor();
    void VandalizeEnemyRun();
    void OnCatPlacing();

private:
    void ResetModelRotation(float seconds);
};

}  // namespace game
