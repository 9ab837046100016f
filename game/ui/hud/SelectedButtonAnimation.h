#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// Grows its object once to scale 1.2 at start (tween speed 2 per second, linear).
class SelectedButtonAnimation final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SelectedButtonAnimation>& type);

    void Start() override;
};

}  // namespace game
