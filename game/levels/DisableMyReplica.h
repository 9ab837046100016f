#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Removes its double: when a collider whose object bears this object's name enters, that object
// is switched off and this object's colliders stop taking part.
class DisableMyReplica final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DisableMyReplica>& type);

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
