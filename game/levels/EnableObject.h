#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Each time it is activated, `Object` is hidden and shown again `Time` seconds later ("ShowObject").
class EnableObject final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EnableObject>& type);

    engine::Handle<engine::GameObject> Object;
    float Time = 2.0f;

    void OnEnable() override;

    void ShowObject();
};

}  // namespace game
