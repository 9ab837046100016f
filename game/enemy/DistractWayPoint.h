#pragma once

#include "game/enemy/WayPoint.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The end point of a distraction: a waypoint with a trigger that the enemy is sent to. When the
// enemy walks in, it stops and plays animationToPlay facing this point's rotation; the patrol's
// next leg starts waitTime seconds later (its distraction flag is cleared 1 s before that, so the
// leg can start). The point then moves to the world origin and switches its trigger back on
// waitTime + 10 s after the arrival. With shouldUpdateHint the instruction bar advances.
class DistractWayPoint final : public WayPoint {
public:
    static void Reflect(engine::TypeBuilder<DistractWayPoint>& type);

    static constexpr float kClearBeforeLegSeconds = 1.0f;
    static constexpr float kRearmAfterWaitSeconds = 10.0f;

    void OnTriggerEnter(engine::Collider& other) override;

    // Delayed steps (invoked by name).
    void ClearDistraction();  // the scene patrol's isDistracted := false
    void EnableCollider();    // this point's trigger on again
};

}  // namespace game
