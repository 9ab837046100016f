#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// On the enemy: each time it is enabled on level 3, the patrol on the same object stops picking
// its waypoints at random.
class DisableRandomMovement final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DisableRandomMovement>& type);

    static constexpr int kLevel = 3;

    void OnEnable() override;
};

}  // namespace game
