#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class Collider;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The flying dishes' trap. When activated it aims at the object named "targetForFloatingObjects"
// (the point in front of the player's camera). Every time a collider tagged "Player" enters its
// trigger the player freezes, the player's camera turns to the trap over 0.5 s, the dishes are
// thrown 1 s later ("ThrowObjects") and the level fails 4 s later. Throwing sets each dish free:
// no parent, a rigid body, no spin or bobbing, a solid collider, an explosion force of
// forceMagnitude (negative pulls) at pointToThrow with `radius`, and no gravity.
class FlyingObjectsHandler final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<FlyingObjectsHandler>& type);

    static constexpr const char* kTargetName = "targetForFloatingObjects";
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kThrowSeconds = 1.0f;
    static constexpr float kFailSeconds = 4.0f;

    std::vector<engine::Handle<engine::GameObject>> flyingObjects;
    engine::Handle<engine::GameObject> pointToThrow;
    float forceMagnitude = -20.0f;
    float radius = 20.0f;
    bool playerCollide = false;  // never set: the trap fires on every entry

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void ThrowObjects();
};

}  // namespace game
