#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// StartCutScene (bound to an animation event or a button) shows the cut-scene object Scene.
class LockDoor final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LockDoor>& type);

    engine::Handle<engine::GameObject> Scene;

    void StartCutScene();
};

}  // namespace game
