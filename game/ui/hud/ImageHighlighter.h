#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// Pulses the alpha of the image on its object: while shouldAnimate, magnitude grows by
// speed per second and the alpha ping-pongs between 0 and limit; the colour is the one the
// image had at start.
class ImageHighlighter final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ImageHighlighter>& type);

    engine::Color temp = engine::Color::White();  // the image's colour at start
    bool shouldAnimate = false;
    float magnitude = 0.0f;
    float speed = 0.0f;
    float limit = 0.1f;

    void Start() override;
    void Update() override;
};

}  // namespace game
