#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// In level 1, whenever this object is shown, its pointing hand (Hand) shows too.
class EnableDoor final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EnableDoor>& type);

    engine::Handle<engine::GameObject> Hand;

    void OnEnable() override;
};

}  // namespace game
