#pragma once

#include "game/enemy/Enemy_States.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class Animator;
class Collider;
class NavMeshAgent;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class WayPoint;

// The guard dog's patrol (on the object tagged "Dog", next to its NavMeshAgent): the enemy's
// waypoint walk without encounters, events, looks or sight. It walks `wayPointsData` in order or
// at random, drives `dogAnimator` ("State" and playback speed) itself and turns its own object on
// arrival. The dog never looks for, chases or catches the player.
//
// Each time the component is enabled a new walk step starts after 0 s (an earlier pending step is
// not cancelled). Legs do not start while isDistracted or isAlert is set; arrivals are ignored
// while isAlert is set (nothing in code sets it).
class DogController final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DogController>& type);

    static constexpr float kDistractSpeed = 2.0f;

    bool isLoop = false;
    bool isDistracted = false;
    bool isAlert = false;
    bool moveRandomInWayPoints = false;
    int nextLocation = -1;
    int tempLocation = -1;
    engine::Handle<engine::Animator> dogAnimator;
    std::vector<engine::Handle<WayPoint>> wayPointsData;
    engine::Handle<engine::NavMeshAgent> NavAgent;  // on the same object, taken when created
    int currentLocation = -1;

    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // A walk step after STARTDELAY seconds.
    void Init(float startDelay);
    // A timed step: after WAITTIME seconds, MoveToNextPosition unless distracted or alerted.
    void Move(float waitTime);
    void MoveToNextPosition();
    void redowayPointsMovement(float delay);
    // Sends the dog to POINT at speed 2 with animation STATE, switches the route's colliders off
    // and steps the route back so the interrupted leg comes again.
    void Distract(const glm::vec3& point, Enemy_States state);
    // Cancels the dog's pending calls and steps, sends it to POINT (Walk) and polls every 0.5 s
    // for the arrival; there it idles and its route resumes after 5 s. Nothing in the game calls
    // it; it is there for scene events.
    void DistractWithTrack(const glm::vec3& distractPoint);

private:
    engine::Task MoveAfter(float waitTime);
    engine::Task TrackArrival();
    [[nodiscard]] WayPoint* WayPointAt(int index) const;
    void SetState(int state);
};

}  // namespace game
