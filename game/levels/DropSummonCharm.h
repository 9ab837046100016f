#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class WayPoint;

// The charm knocked from the enemy: when a collider tagged "Weapon" enters, the enemy is scared
// (state 14), the first child of the object tagged "SumCharm" (the charm) is shown and the object
// switches itself off; 2 s later ("Redirect") the enemy flees along Redirect_Pos, every object
// tagged "Weapon" goes off, and the shown charm stops falling and becomes a trigger.
class DropSummonCharm final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DropSummonCharm>& type);

    static constexpr float kRedirectSeconds = 2.0f;

    engine::Handle<WayPoint> Redirect_Pos;

    void OnTriggerEnter(engine::Collider& other) override;

    void Redirect();

private:
    engine::Handle<engine::GameObject> charm_;
};

}  // namespace game
