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

// A development piece with no role in the game: when it starts it turns toward Target, and it
// logs a collision with an object tagged "Destructable".
class ShootTest final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ShootTest>& type);

    engine::Handle<engine::GameObject> Target;

    void Start() override;
    void OnCollisionEnter(engine::Collider& other) override;
};

}  // namespace game
