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

// Lifts a barrier when the enemy passes: a collider tagged "Enemy" entering hides Boundary.
class RemoveBoundary final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RemoveBoundary>& type);

    engine::Handle<engine::GameObject> Boundary;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
