#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Keeps its object (a cinematic camera) facing `target`, every frame.
class LookTowardsMomCin final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LookTowardsMomCin>& type);

    engine::Handle<engine::GameObject> target;

    void Update() override;
};

}  // namespace game
