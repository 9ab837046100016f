#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The sword in the player's view: swordFighting shows it for a 2 s strike.
class UseSword final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<UseSword>& type);

    engine::Handle<engine::GameObject> sword;

    void swordFighting();
    // Invoked by name 2 s after a strike.
    void DisableSword();
};

}  // namespace game
