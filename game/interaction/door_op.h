#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// open() turns `door` to the local angles (0, 90, 0) over 1 s (bound in the scene).
class door_op final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<door_op>& type);

    engine::Handle<engine::GameObject> door;

    void open();
};

}  // namespace game
