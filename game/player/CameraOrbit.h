#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Orbits its camera around `target` after every frame's updates: dragging the primary pointer
// (not over a UI element; over one the frame is skipped entirely) turns it by the "Mouse X/Y"
// axes, the "Horizontal"/"Vertical" axes swing it back behind the target, the scroll wheel zooms
// within [minDistance, maxDistance]; the pitch stays within [yMinLimit, yMaxLimit].
class CameraOrbit final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CameraOrbit>& type);

    engine::Handle<engine::GameObject> target;
    float targetHeight = 1.7f;
    float distance = 10.0f;
    float maxDistance = 20.0f;
    float minDistance = 0.6f;
    float xSpeed = 200.0f;
    float ySpeed = 200.0f;
    float yMinLimit = -80.0f;
    float yMaxLimit = 80.0f;
    float zoomRate = 40.0f;
    float rotationDampening = 3.0f;
    float zoomDampening = 5.0f;
    float xDeg = 0.0f;
    float yDeg = 0.0f;
    float currentDistance = 0.0f;
    float desiredDistance = 0.0f;
    float correctedDistance = 0.0f;

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace game
