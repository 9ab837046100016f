#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Each time it is activated, the animator of `Chest` is switched on (the chest opens by itself).
class MoveChest final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<MoveChest>& type);

    engine::Handle<engine::GameObject> Chest;

    void OnEnable() override;
};

}  // namespace game
