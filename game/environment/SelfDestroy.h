#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// Removes its object selfDestroyTime seconds (game time) after it starts.
class SelfDestroy final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SelfDestroy>& type);

    float selfDestroyTime = 0.0f;

    void Start() override;
};

}  // namespace game
