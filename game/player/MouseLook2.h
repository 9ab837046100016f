#pragma once

#include "engine/core/Component.h"

namespace engine {
class TypeRegistry;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Drag to look: while the primary pointer is held and not over a UI element, the "Mouse X" axis
// turns the object about its local y and the "Mouse Y" axis tilts it, the tilt kept within
// [minimumY, maximumY]; `axes` picks both or one. A rigid body on the object has its rotation
// frozen when created.
class MouseLook2 final : public engine::Component {
public:
    enum class RotationAxes : int { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

    static void Reflect(engine::TypeBuilder<MouseLook2>& type);
    // Registers the enum "RotationAxes".
    static void RegisterEnums(engine::TypeRegistry& registry);

    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 5.0f;
    float sensitivityY = 5.0f;
    float minimumX = -360.0f;  // not used
    float maximumX = 360.0f;   // not used
    float minimumY = -60.0f;
    float maximumY = 60.0f;
    float rotationY = 0.0f;

    void Awake() override;
    void Update() override;
};

}  // namespace game
