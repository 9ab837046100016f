#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A hidden passage's twin: an object of the same name as this one that enters its trigger is
// switched off.
class SecretDoor final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SecretDoor>& type);

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
