#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Colours the pool: 2 s after it is enabled ("ChangeColor") it hides Bottle and Water and shows
// ChangedWater.
class ChangePoolColor final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ChangePoolColor>& type);

    engine::Handle<engine::GameObject> Bottle;
    engine::Handle<engine::GameObject> Water;
    engine::Handle<engine::GameObject> ChangedWater;

    void OnEnable() override;
    void ChangeColor();
};

}  // namespace game
