#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// The gameplay scene's start hook for the publisher layer: on start it hides the verification
// layer's loading panel and switches off its on-screen log (nothing without the layer).
class GameScene final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<GameScene>& type);

    void Start() override;
};

}  // namespace game
