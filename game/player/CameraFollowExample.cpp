#include "game/player/CameraFollowExample.h"

#include "game/settings/GameSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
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
        .Field("mouseDegreesPerPixel", &CameraFollowExample::mouseDegreesPerPixel)
        .Field("stickYawSpeed", &CameraFollowExample::stickYawSpeed)
        .Field("stickPitchSpeed", &CameraFollowExample::stickPitchSpeed)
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
    const engine::VirtualControl* pad = RotateJoystick.Get();
    engine::GameObject* rig = _parentTransformCache.Get();
    if (!pad || !rig) return;
    const float dt = time().DeltaTime();
    const auto invert = [](const char* setting) { return GameSettings::IsOn(setting) ? -1.0f : 1.0f; };

    if (isFingerDown) {
        const float s = GameSettings::Fraction(GameSettings::kTouchSensitivity);
        const float h = pad->GetAxis("Horizontal");
        const float v = pad->GetAxis("Vertical") * invert(GameSettings::kTouchInvertY);
        Turn(*rig, h * horizontalRotationSpeed * dt * s, v * verticalRotationSpeed * dt * s);
    }
    // The other devices look while the pad could (not under a popup, not while the player is frozen).
    if (!pad->IsLive() || dt <= 0.0f) return;
    const auto* input = engine().GetModule<engine::InputSystem>();
    if (!input) return;
    const glm::vec2 mouse = input->MouseLookMotion();
    if (mouse.x != 0.0f || mouse.y != 0.0f) {
        const float s = GameSettings::Fraction(GameSettings::kMouseSensitivity) * mouseDegreesPerPixel;
        Turn(*rig, mouse.x * s, mouse.y * s * invert(GameSettings::kMouseInvertY));
    }
    const float sx = input->GetGamepadAxis("pad rightx");
    const float sy = input->GetGamepadAxis("pad righty");
    if (sx != 0.0f || sy != 0.0f) {
        const float s = GameSettings::Fraction(GameSettings::kStickSensitivity) * dt;
        Turn(*rig, sx * stickYawSpeed * s, sy * stickPitchSpeed * s * invert(GameSettings::kStickInvertY));
    }
}

void CameraFollowExample::Turn(engine::GameObject& rig, float yaw, float pitch) {
    engine::Transform& pose = rig.transform();
    pose.Rotate(glm::vec3(0.0f, 1.0f, 0.0f), yaw, engine::Space::World);
    pose.Rotate(glm::vec3(1.0f, 0.0f, 0.0f), -pitch, engine::Space::Self);

    glm::vec3 euler = pose.eulerAngles();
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
    Unsubscribe();
    engine::VirtualControl* pad = RotateJoystick.Get();
    if (!pad) return;
    pad->onFingerDown.Add(this, &CameraFollowExample::OnFingerDown);
    pad->onFingerUp.Add(this, &CameraFollowExample::OnFingerUp);
    subscribed_ = pad;
}

void CameraFollowExample::Unsubscribe() {
    engine::VirtualControl* pad = subscribed_.Get();
    subscribed_ = nullptr;
    if (!pad) return;
    pad->onFingerDown.Remove(this, &CameraFollowExample::OnFingerDown);
    pad->onFingerUp.Remove(this, &CameraFollowExample::OnFingerUp);
}

}  // namespace game
