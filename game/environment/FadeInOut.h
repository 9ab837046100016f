#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A white flash over the screen, once, when it starts: after startDelay it shows Border, raises
// the flash image's alpha by speed per second to full, holds 0.4 s and lowers it back below 0.
class FadeInOut final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<FadeInOut>& type);

    engine::Handle<engine::Image> flash;  // a full-screen image
    float inc = 0.0f;                      // current alpha
    float startDelay = 2.0f;
    float speed = 5.0f;
    engine::Handle<engine::GameObject> Border;

    void Start() override;

private:
    engine::Task Flash();
    void Paint();
};

}  // namespace game
