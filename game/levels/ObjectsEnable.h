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

// When a collider tagged "Enemy" enters: `Item` and the first child of the object tagged "Charm"
// are shown, and the object switches itself off.
class ObjectsEnable final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ObjectsEnable>& type);

    engine::Handle<engine::GameObject> Item;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
