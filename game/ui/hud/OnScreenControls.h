#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The player's layout of the on-screen controls: `controls` (the stick and the action buttons)
// take the control size (scaled about their pivots) and opacity, and hide while a gamepad is the
// device in use (they come back at the next touch); with the left-hand setting the `mirrored`
// elements (the stick, the look pad, the action buttons) swap sides of the screen.
class OnScreenControls final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<OnScreenControls>& type);

    std::vector<engine::Handle<engine::GameObject>> controls;
    std::vector<engine::Handle<engine::GameObject>> mirrored;

    void Awake() override;
    void LateUpdate() override;

    // Applies the settings now (also done whenever they or the device change).
    void Apply();

private:
    struct Original {
        engine::Handle<engine::GameObject> object;
        glm::vec2 anchorMin{0.0f};
        glm::vec2 anchorMax{0.0f};
        glm::vec2 pivot{0.0f};
        glm::vec2 position{0.0f};
        glm::vec3 scale{1.0f};
    };
    std::vector<Original> mirroredOriginals_;
    std::vector<Original> controlOriginals_;
    int appliedSize_ = -1;
    int appliedOpacity_ = -1;
    int appliedLeftHand_ = -1;
    bool appliedPadHidden_ = false;
};

}  // namespace game
