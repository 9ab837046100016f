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

// The pin detector's interaction button, and a fill that drains when asked.
class TestHud final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<TestHud>& type);

    engine::Handle<engine::GameObject> interactionBtn;
    engine::Handle<engine::Image> filledImage;

    void ShowInteractionBtn();
    void HideInteractionBtn();
    // Lowers filledImage's fill by 0.01 every 0.01 s while it is above 0.001.
    void ImageFilling();

private:
    engine::Task Drain();
};

}  // namespace game
