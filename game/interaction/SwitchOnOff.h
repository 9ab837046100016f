#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A blinking image: from when it starts, every `speed` seconds it flips whether the image on
// `obj` is drawn (its Image on a canvas, else its MeshRenderer in the house).
class SwitchOnOff final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SwitchOnOff>& type);

    float speed = 1.0f;
    engine::Handle<engine::GameObject> obj;

    void Start() override;

private:
    engine::Task Flip();
};

}  // namespace game
