#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// A pulsing button: each time it is enabled its scale swings to (x, x, 1) and back for ever,
// 0.4 s each way, ease-in-out-sine, with x = 1.05 on an object named "Play" and 1.2 otherwise.
class ScaleAnim final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ScaleAnim>& type);

    void OnEnable() override;
};

}  // namespace game
