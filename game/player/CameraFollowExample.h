#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class VirtualControl;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Turns the camera's parent (the camera rig) from the look pad while a finger is down on it:
// yaw about world up, pitch about the rig's own x axis, with the pitch kept within 40 degrees
// down (x = 40) and 40 degrees up (x = 320). The rig never rolls: each turn sets it upright from
// the yaw and pitch it looks at. Speeds of 0 lock the view.
//
// While the pad is live, a captured mouse (per pixel) and a gamepad's right stick (per second)
// turn it too. Each device's turn is scaled by the player's look sensitivity for it (100% is the
// speeds below) and its vertical look can be inverted (GameSettings).
class CameraFollowExample final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CameraFollowExample>& type);

    engine::Handle<engine::VirtualControl> RotateJoystick;
    float horizontalRotationSpeed = 500.0f;  // degrees of yaw per unit of pad input per second
    float verticalRotationSpeed = 150.0f;    // degrees of pitch per unit of pad input per second
    float mouseDegreesPerPixel = 0.15f;      // captured mouse, at 100%
    float stickYawSpeed = 160.0f;            // degrees per second at full right-stick deflection, at 100%
    float stickPitchSpeed = 90.0f;
    // Cached when the object is created: its own object and its parent (the rig that turns).
    engine::Handle<engine::GameObject> _transformCache;
    engine::Handle<engine::GameObject> _parentTransformCache;
    // Between the pad's finger-down and finger-up notifications.
    bool isFingerDown = false;

    // Caches the parent and subscribes to RotateJoystick's finger notifications.
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    // Yaw and pitch (degrees, pitch up positive) on the rig, then the pitch limits.
    void Turn(engine::GameObject& rig, float yaw, float pitch);
    void OnFingerDown(engine::VirtualControl& control);
    void OnFingerUp(engine::VirtualControl& control);
    void Subscribe();
    void Unsubscribe();

    engine::Handle<engine::VirtualControl> subscribed_;
};

}  // namespace game
