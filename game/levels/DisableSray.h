#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A spray puff: each time it is activated its object switches itself off 4 s later ("DisableSpray").
class DisableSray final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DisableSray>& type);

    static constexpr float kSeconds = 4.0f;

    void OnEnable() override;

    void DisableSpray();
};

}  // namespace game
