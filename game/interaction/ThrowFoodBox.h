#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// Each time it is enabled, the PlaceFoodBox of the object tagged "PlayerCam" throws a box.
class ThrowFoodBox final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ThrowFoodBox>& type);

    void OnEnable() override;
};

}  // namespace game
