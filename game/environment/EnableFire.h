#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The enemy's flames: TurnOnFire (an animation event, and TurnFireOn's call) shows Fire.
class EnableFire final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EnableFire>& type);

    engine::Handle<engine::GameObject> Fire;

    void TurnOnFire();
};

}  // namespace game
