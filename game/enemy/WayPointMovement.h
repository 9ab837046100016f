#pragma once

#include "game/enemy/Enemy_States.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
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

class NeighbourController;
class WayPoint;

// The enemy's patrol (on the object tagged "Enemy", next to its NavMeshAgent, NeighbourController
// and EnemyAnimationController). It walks `wayPointsData` in order or at random, waits at each
// marker, switches the enemy between its simple and ghost looks, and raises OnMoveStart when a leg
// starts and OnWayPointReached on arrival. It also sends the enemy off its route: a distraction
// (walk or run to a point) and the periodic encounter (after `enemyInteractionTime` seconds the
// enemy walks to where the player stands, idles there 5 s and resumes).
//
// While the controller's `isAlert` is set no leg starts and arrivals are ignored. Timed steps are
// sequences of this component and the encounter is a delayed call by name
// ("StartEncounterWithPlayer"); several of each may be pending and every one re-checks the flags
// when it fires. Arrival is a trigger contact between the enemy's own collider and a collider on an
// object tagged "WayPoint"; only the marker being walked to has its box collider enabled.
// Animation state and playback speed go through the EnemyAnimationController on the same object
// (skipped without one); the turns tween `Obj` (skipped without one).
class WayPointMovement final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<WayPointMovement>& type);

    bool isDeactive = false;  // when set, a pending leg never starts
    bool isSelfInit = false;  // scene setting: start the own patrol when first activated
    bool isLoop = false;  // after the last waypoint start again at the first
    bool moveRandomInWayPoints = false;
    int nextLocation = -1;  // waypoint walked to (after arrival: the one reached); -1 before the first leg
    int tempLocation = -1;  // copy of nextLocation taken when a leg starts
    engine::Handle<engine::GameObject> Obj;  // the visible model that the turns rotate
    std::vector<engine::Handle<WayPoint>> wayPointsData;  // the route
    engine::Handle<engine::GameObject> playerObject;  // tagged "Player", found at start
    int currentLocation = -1;  // waypoint being left
    engine::Handle<engine::NavMeshAgent> NavAgent;  // on the same object, taken when created
    bool isDistracted = false;  // a distraction or encounter walk is under way
    engine::Handle<engine::GameObject> GhostMode;
    engine::Handle<engine::GameObject> SimpleMode;
    engine::Handle<engine::GameObject> DieMode;  // switched on by effects elsewhere
    bool isEncountered = false;  // an encounter walk began and was not re-armed
    int enemyInteractionTime = 0;  // seconds until the next encounter
    engine::Handle<NeighbourController> neighbourController;  // on the same object, taken when created

    // Raised on arrival at a waypoint (when not distracted) and by redowayPointsMovement().
    engine::BasicCallBack OnWayPointReached;
    // Raised when a leg starts.
    engine::BasicCallBack OnMoveStart;

    void Awake() override;
    void Start() override;
    // Arrival at a waypoint.
    void OnTriggerEnter(engine::Collider& other) override;

    // Starts a patrol of PWAYPOINTSDATA (copied into wayPointsData) after STARTDELAY seconds, and
    // schedules an encounter TIME seconds later (also stored in Constant::EncounterTime). Earlier
    // pending steps and encounters are not cancelled.
    void Init(const std::vector<engine::Handle<WayPoint>>& pWayPointsData, float startDelay, bool pIsloop,
              bool randomWaypoints, bool shouldResetNextLocation, int time);
    // A timed step: after WAITTIME seconds, MoveToNextPosition unless distracted, deactivated or
    // alerted (then the patrol stays halted).
    void Move(float waitTime);
    // Starts the next leg now; an ordered route without loop ends after its last waypoint.
    void MoveToNextPosition();
    // Sends the enemy to DISTRACTPOINT with that animation state and agent speed, switches the
    // route's colliders off and steps the route back so the interrupted leg comes again. Nothing
    // here resumes the patrol.
    void Distract(const glm::vec3& distractPoint, Enemy_States enemyStateForDistract = Enemy_States::Run,
                  float navAgentSpeed = 2.0f);
    // Cancels pending calls and sequences, walks (speed 1) to DISTRACTPOINT and polls every 0.5 s
    // for the arrival; there the enemy idles, resumes after 5 s and the encounter is re-armed.
    void DistractWithTrack(const glm::vec3& distractPoint);
    // Stores TIME as the encounter delay, cancels every pending delayed call and schedules the
    // encounter TIME seconds from now.
    void SetEnemyEncounterTime(int time);
    // Clears isEncountered and schedules another encounter after enemyInteractionTime seconds.
    void ResetEncounterValue();
    // Cancels every pending delayed call and timed sequence of this component.
    void StopEncounterCode();
    // Writes TEMP into every slot of the route (its length stays) and starts a leg to it.
    void RedirectPath(const engine::Handle<WayPoint>& temp);
    // A timed step of 5 s, and OnWayPointReached raised now.
    void redowayPointsMovement();
    void redowayPointsMovement(float delay);
    void redowayPointsMovementWithoutWait();
    void Deactivate();
    // The scheduled encounter: unless one is under way or the enemy is alerted, logs the warning
    // "Encounter Started Enemy Is coming." and walks to the player's current position.
    void StartEncounterWithPlayer();
    // Tweens Obj's rotation to TARGETANGLE (Euler degrees, world or local) over TIME seconds.
    void lookAtTarget(const glm::vec3& targetAngle, float time, bool isLocal);

private:
    engine::Task MoveAfter(float waitTime);
    engine::Task TrackArrival();
    [[nodiscard]] bool IsAlert() const;
    // The route entry at INDEX, or null (out of range or missing, with a warning for a missing one).
    [[nodiscard]] WayPoint* WayPointAt(int index) const;
    void SetAnimationState(Enemy_States state);
    void SetAnimationSpeed(float speed);
};

}  // namespace game
