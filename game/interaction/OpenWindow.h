#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A window that opens when its object is shown: the small view (the SecondaryCam on the object
// tagged "SecondaryCamera") resizes, the enemy's alert range (the AlertComponent on the object
// tagged "alert") becomes 15, the window's own animator plays and the sparkle (particle) hides.
// Cover, light and Target are scene content the animation moves.
class OpenWindow final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<OpenWindow>& type);

    engine::Handle<engine::GameObject> Cover;
    engine::Handle<engine::GameObject> light;
    engine::Handle<engine::GameObject> Target;
    engine::Handle<engine::GameObject> particle;

    void OnEnable() override;
};

}  // namespace game
