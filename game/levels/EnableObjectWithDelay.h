#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Each time it is enabled, shows objectToEnable objectEnableTime seconds later ("EnableObject").
class EnableObjectWithDelay final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EnableObjectWithDelay>& type);

    engine::Handle<engine::GameObject> objectToEnable;
    float objectEnableTime = 0.0f;

    void OnEnable() override;
    void EnableObject();
};

}  // namespace game
