#include "game/player/CameraFollowExample.h"

#include "game/settings/GameSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/input/InputSystem.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/VirtualControl.h"

#include <algorithm>

namespace game {

namespace {
constexpr float kMaxPitch = 40.0f;  // degrees down (Euler x 40) and up (x 320)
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
    // Turn the view's own yaw and signed pitch and clamp the pitch there, rather than rotating the
    // rig and clamping its read-back Euler x: a step that carries the view past straight down or
    // up reads back with the yaw half a turn round and z = 180, and clamping x alone would leave
    // the view upside down.
    engine::Transform& pose = rig.transform();
    const engine::math::YawPitch view = engine::math::ToYawPitch(pose.rotation());
    const float x = std::clamp(view.pitch - pitch, -kMaxPitch, kMaxPitch);
    pose.SetEulerAngles(glm::vec3(x, view.yaw + yaw, 0.0f));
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
