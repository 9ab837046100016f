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

// Starts (or, with Disable, stops) a cinematic when a collider tagged "Enemy" enters its trigger:
// the object `Cinematic` is shown, or hidden when Disable is set.
class EnableCinematic final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EnableCinematic>& type);

    engine::Handle<engine::GameObject> Cinematic;
    bool Disable = false;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
