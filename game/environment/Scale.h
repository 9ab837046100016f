#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A button that calls attention to itself: when it starts it pulses its object's scale to
// (1.2, 1.2, 1) and back, 0.4 s each way, 50 times, also while the game is paused; `btn` is shown
// while this is enabled and hidden when it is disabled.
class Scale final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Scale>& type);

    engine::Handle<engine::GameObject> btn;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
