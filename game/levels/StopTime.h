#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Each time it is activated, the HUD's joystick controls are hidden.
class StopTime final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<StopTime>& type);

    void OnEnable() override;
};

}  // namespace game
