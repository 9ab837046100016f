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

// Hides `Shower` when a collider tagged "Enemy" enters.
class DisableShower final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DisableShower>& type);

    engine::Handle<engine::GameObject> Shower;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
