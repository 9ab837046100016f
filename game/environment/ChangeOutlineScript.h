#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// The pulsing outline of a pick-up: every frame, while shouldAnimate, magnitude grows by frame
// time x speed and the material float "_Outline" of the renderer on its object swings between 0
// and `limit` (ping-pong of magnitude).
class ChangeOutlineScript final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ChangeOutlineScript>& type);

    bool shouldAnimate = false;
    float magnitude = 0.0f;
    float speed = 1.0f;
    float limit = 0.1f;

    void Update() override;
};

}  // namespace game
