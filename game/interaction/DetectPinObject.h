#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/vec3.hpp>

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class TestHud;

// A pin-placement spot of the test HUD: a collider tagged "pinObject" entering is remembered
// (pinObjectPosition) and shows the test HUD's interaction button; leaving hides it.
// PlacePinObject (the button) switches this object off.
class DetectPinObject final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DetectPinObject>& type);

    engine::Handle<TestHud> HudObject;  // found when created on the object tagged "HUD"
    glm::vec3 pinObjectPosition{0.0f};

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void PlacePinObject();
};

}  // namespace game
