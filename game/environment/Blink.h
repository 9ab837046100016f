#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// Swaps the sprite of the image on its object between `two` and `One` every `speed` seconds for
// as long as the object stays shown (hiding it ends the loop; showing it again starts it anew).
class Blink final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Blink>& type);

    engine::Sprite One;
    engine::Sprite two;
    float speed = 0.2f;

    void OnEnable() override;

private:
    engine::Task Swap();
    void Show(const engine::Sprite& sprite);
};

}  // namespace game
