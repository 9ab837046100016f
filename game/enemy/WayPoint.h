#pragma once

#include "game/enemy/Enemy_States.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class BoxCollider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A route marker of the enemy's patrol (WayPointMovement): an object tagged "WayPoint" with a box
// trigger collider, which the patrol enables only while the enemy walks to this marker. The
// fields describe the leg that leads here and what happens on arrival; all are scene settings.
// Not final: distraction points are waypoints too.
class WayPoint : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<WayPoint>& type);

    float waitTime = 0.0f;  // seconds the enemy stays here before the next leg
    float navAgentSpeed = 1.0f;  // agent speed of the leg that leads here
    float animationSpeedToReachWaypoint = 0.7f;  // animator playback speed of that leg
    Enemy_States animationToReachWaypoint = Enemy_States::IDLE;
    Enemy_States animationToPlay = Enemy_States::IDLE;  // played on arrival
    Enemy_States_Detection playerDetection = Enemy_States_Detection::detect;
    bool IsGhostMode = false;  // on arrival the enemy shows its ghost look
    bool shouldUpdateHint = false;  // on arrival the hint manager advances its instruction
    engine::Handle<engine::AudioSource> myAudioOnWayPointReach;  // played on arrival, or none

    // The box trigger on this marker's object, or null.
    [[nodiscard]] engine::BoxCollider* boxCollider() const;
};

}  // namespace game
