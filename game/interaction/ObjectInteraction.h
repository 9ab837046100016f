#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Counts the player's visits: every time a collider tagged "Player" enters this trigger, the
// shared Constant::objectsCounter grows by one.
class ObjectInteraction final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ObjectInteraction>& type);

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
