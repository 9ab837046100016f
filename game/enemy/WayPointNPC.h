#pragma once

#include "game/enemy/ANIMATION_STATES.h"

#include "engine/core/Component.h"

namespace engine {
class BoxCollider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A route marker of a guard (WayPointMovementNPC): an object tagged "WayPoint" with a box
// trigger, switched on only while a guard walks to it. The fields describe the leg that leads
// here and what happens on arrival; all are scene settings.
class WayPointNPC final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<WayPointNPC>& type);

    float waitTime = 0.0f;  // seconds the guard stays after arriving
    float Navmesh_speed = 0.0f;  // agent speed of the leg to this marker
    ANIMATION_STATES Animation_OnReach_WayPoint = ANIMATION_STATES::IDLE;
    ANIMATION_STATES Animation_toReach_WayPoint = ANIMATION_STATES::WALK;

    // The box trigger on this marker's object, or null.
    [[nodiscard]] engine::BoxCollider* boxCollider() const;
};

}  // namespace game
