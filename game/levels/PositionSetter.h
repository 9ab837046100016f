#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Follows `target`: after every frame's movement its object takes the target's position.
class PositionSetter final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PositionSetter>& type);

    engine::Handle<engine::GameObject> target;

    void LateUpdate() override;
};

}  // namespace game
