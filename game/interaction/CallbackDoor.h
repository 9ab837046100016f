#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// On a door leaf: enableDoorCollider (the end call of the enemy's closing swing) switches the
// leaf's collider back on.
class CallbackDoor final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CallbackDoor>& type);

    void enableDoorCollider();
};

}  // namespace game
