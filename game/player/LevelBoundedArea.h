#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Keeps the first levels small: when created in episode 1 it locks (isClosedDoor) the doors of
// the list for the stored current level: doorsGameObjects in level 1, doorsGameObjects2 in 2,
// doorsGameObjects3 in 3, doorsGameObjects4 in 4. Other levels and episodes lock nothing.
class LevelBoundedArea final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LevelBoundedArea>& type);

    std::vector<engine::Handle<engine::GameObject>> doorsGameObjects;
    std::vector<engine::Handle<engine::GameObject>> doorsGameObjects2;
    std::vector<engine::Handle<engine::GameObject>> doorsGameObjects3;
    std::vector<engine::Handle<engine::GameObject>> doorsGameObjects4;

    void Awake() override;
};

}  // namespace game
