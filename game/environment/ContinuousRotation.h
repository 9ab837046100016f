#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// Spins its object for ever from when it starts: -10 full turns about y every 100 s, linear.
class ContinuousRotation final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ContinuousRotation>& type);

    void Start() override;
};

}  // namespace game
