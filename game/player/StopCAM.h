#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A tap on its collider stops the clip-list animation on camAnim, and the next tap plays it again.
class StopCAM final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<StopCAM>& type);

    engine::Handle<engine::GameObject> camAnim;
    bool myCheck = true;  // the animation runs

    void OnMouseDown() override;
    // The tap: true when the animation plays again.
    bool Toggle();
};

}  // namespace game
