#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// On the player: throws the whoopee cushion (a hidden child with a rigid body) toward
// pointForWoopeeThrow, a high lob, and gives the player the controls back 1 s later.
class WoopeeCushion final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<WoopeeCushion>& type);

    engine::Handle<engine::GameObject> woopeeCushionObject;
    engine::Handle<engine::GameObject> pointForWoopeeThrow;

    void ThrowWoopie();
};

}  // namespace game
