#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// Sets the engine's target frame rate to FrameRate when created.
class TargetFrameRate final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<TargetFrameRate>& type);

    int FrameRate = 60;

    void Awake() override;
};

}  // namespace game
