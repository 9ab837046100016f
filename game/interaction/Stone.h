#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A thrown stone: it removes itself 3 s after it is made ("DestroyMySelf"); hitting an object
// tagged "Fruit" plays the stone's sound and lets the fruit fall (gravity on for its body).
class Stone final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Stone>& type);

    void Start() override;
    void OnCollisionEnter(engine::Collider& other) override;
    void DestroyMySelf();
};

}  // namespace game
