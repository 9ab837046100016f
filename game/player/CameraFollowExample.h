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
// down (x = 40) and 40 degrees up (x = 320). Speeds of 0 lock the view.
class CameraFollowExample final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CameraFollowExample>& type);

    engine::Handle<engine::VirtualControl> RotateJoystick;
    float horizontalRotationSpeed = 500.0f;  // degrees of yaw per unit of pad input per second
    float verticalRotationSpeed = 150.0f;    // degrees of pitch per unit of pad input per second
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
    void OnFingerDown(engine::VirtualControl& control);
    void OnFingerUp(engine::VirtualControl& control);
    void Subscribe();
    void Unsubscribe();

    engine::Handle<engine::VirtualControl> subscribed_;
};

}  // namespace game
