#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A zone that stops the enemy's animation: a collider tagged "Enemy" entering sets that enemy's
// animation state to IDLE (its agent goes on).
class VandalizeAnimationChange final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<VandalizeAnimationChange>& type);
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
