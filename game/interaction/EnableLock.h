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

// Shows a lock's padlock sign (Lock) once the player (tag "Player") comes into this trigger.
class EnableLock final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EnableLock>& type);

    engine::Handle<engine::GameObject> Lock;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
