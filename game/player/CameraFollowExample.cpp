/*
 * Converts look pad input into rotation of the parent object. The two finger handlers only flip
 * isFingerDown, and Update acts on that flag, turning the rig and then clamping its pitch.
 * subscribed_ remembers which pad holds the handlers, so Update can notice a different
 * RotateJoystick and Subscribe can release the old pad first.
 */
#include "game/player/CameraFollowExample.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/VirtualControl.h"

namespace game {

namespace {
constexpr float kMaxPitchDown = 40.0f;
constexpr float kMaxPitchUp = 320.0f;  // 40 degrees up, as read back in 0..360
}  // namespace

void CameraFollowExample::Reflect(engine::TypeBuilder<CameraFollowExample>& type) {
    type.Field("RotateJoystick", &CameraFollowExample::RotateJoystick)
        .Field("horizontalRotationSpeed", &CameraFollowExample::horizontalRotationSpeed)
        .Field("verticalRotationSpeed", &CameraFollowExample::verticalRotationSpeed)
        .Field("_transformCache", &CameraFollowExample::_transformCache)
        .Field("_parentTransformCache", &CameraFollowExample::_parentTransformCache)
        .Field("isFingerDown", &CameraFollowExample::isFingerDown);
}

void CameraFollowExample::Awake() {
    _transformCache = gameObject();
    _parentTransformCache = gameObject()->parent();
    Subscribe();
}

void CameraFollowExample::OnDestroy() { Unsubscribe(); }

void CameraFollowExample::Update() {
    // A pad assigned after creation is followed from now on.
    if (!(RotateJoystick == subscribed_)) Subscribe();
    if (!RotateJoystick.Get() || !isFingerDown) return;
    engine::GameObject* rig = _parentTransformCache.Get();
    if (!rig) return;

    const engine::VirtualControl& pad = *RotateJoystick.Get();
    const float h = pad.GetAxis("Horizontal");
    const float v = pad.GetAxis("Vertical");
    const float dt = time().DeltaTime();
    engine::Transform& pose = rig->transform();
    // Yaw turns about world up, because the rig's own up axis tilts with the pitch and would roll
    // the horizon.
    pose.Rotate(glm::vec3(0.0f, 1.0f, 0.0f), h * horizontalRotationSpeed * dt, engine::Space::World);
    // The minus makes positive vertical input lower x, which is looking up.
    pose.Rotate(glm::vec3(1.0f, 0.0f, 0.0f), -v * verticalRotationSpeed * dt, engine::Space::Self);

    glm::vec3 euler = pose.eulerAngles();
    // Angles read back in 0..360, so 180 separates down from up: 43 is cut to 40, while 315 is
    // raised to 320.
    if (euler.x > kMaxPitchDown && euler.x < 180.0f) {
        euler.x = kMaxPitchDown;
        pose.SetEulerAngles(euler);
    } else if (euler.x > 180.0f && euler.x < kMaxPitchUp) {
        euler.x = kMaxPitchUp;
        pose.SetEulerAngles(euler);
    }
}

void CameraFollowExample::OnFingerDown(engine::VirtualControl&) { isFingerDown = true; }

void CameraFollowExample::OnFingerUp(engine::VirtualControl&) { isFingerDown = false; }

void CameraFollowExample::Subscribe() {
    // Dropping the old registration first keeps a repeated call from adding the handlers twice.
    Unsubscribe();
    engine::VirtualControl* pad = RotateJoystick.Get();
    if (!pad) return;
    pad->onFingerDown.Add(this, &CameraFollowExample::OnFingerDown);
    pad->onFingerUp.Add(this, &CameraFollowExample::OnFingerUp);
    subscribed_ = pad;
}

void CameraFollowExample::Unsubscribe() {
    engine::VirtualControl* pad = subscribed_.Get();
    // Cleared before the null test, so a pad that no longer exists is forgotten too.
    subscribed_ = nullptr;
    if (!pad) return;
    pad->onFingerDown.Remove(this, &CameraFollowExample::OnFingerDown);
    pad->onFingerUp.Remove(this, &CameraFollowExample::OnFingerUp);
}

}  // namespace game
