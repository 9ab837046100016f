/*
 * Keeps a camera on a sphere around a point above the target. Awake takes the starting angles from
 * the camera's own pose; LateUpdate then turns input into yaw, pitch and a wanted distance, eases
 * the real distance toward it and writes the resulting pose. The angles and distances persist
 * between frames, so input adds to them.
 */
#include "game/player/CameraOrbit.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace game {

void CameraOrbit::Reflect(engine::TypeBuilder<CameraOrbit>& type) {
    type.Field("target", &CameraOrbit::target)
        .Field("targetHeight", &CameraOrbit::targetHeight)
        .Field("distance", &CameraOrbit::distance)
        .Field("maxDistance", &CameraOrbit::maxDistance)
        .Field("minDistance", &CameraOrbit::minDistance)
        .Field("xSpeed", &CameraOrbit::xSpeed)
        .Field("ySpeed", &CameraOrbit::ySpeed)
        .Field("yMinLimit", &CameraOrbit::yMinLimit)
        .Field("yMaxLimit", &CameraOrbit::yMaxLimit)
        .Field("zoomRate", &CameraOrbit::zoomRate)
        .Field("rotationDampening", &CameraOrbit::rotationDampening)
        .Field("zoomDampening", &CameraOrbit::zoomDampening)
        .Field("xDeg", &CameraOrbit::xDeg)
        .Field("yDeg", &CameraOrbit::yDeg)
        .Field("currentDistance", &CameraOrbit::currentDistance)
        .Field("desiredDistance", &CameraOrbit::desiredDistance)
        .Field("correctedDistance", &CameraOrbit::correctedDistance);
}

void CameraOrbit::Awake() {
    const glm::vec3 angles = transform().eulerAngles();
    xDeg = angles.y;
    yDeg = angles.x;
    // Starting all three equal means there is no zoom easing on the first frame.
    currentDistance = desiredDistance = correctedDistance = distance;
}

void CameraOrbit::LateUpdate() {
    engine::GameObject* around = target.Get();
    if (!around) return;
    auto* input = engine().GetModule<engine::InputSystem>();
    auto* ui = engine().GetModule<engine::UiSystem>();
    // Without an input system the axes read 0, and the camera still follows the target.
    auto axis = [input](const char* name) { return input ? input->GetAxis(name) : 0.0f; };
    const float dt = time().DeltaTime();

    if (input && input->PrimaryPointerHeld()) {
        if (ui && ui->IsPointerOverUI()) return;
        // Not scaled by frame time: an axis value of 1 at speed 200 turns 200 x 0.02 = 4 degrees.
        xDeg += axis("Mouse X") * xSpeed * 0.02f;
        yDeg -= axis("Mouse Y") * ySpeed * 0.02f;
    } else if (axis("Vertical") != 0.0f || axis("Horizontal") != 0.0f) {
        // Takes the shorter way round from the camera's present yaw. With dt 0.02 the share is
        // 0.06, so going from 350 to 10 degrees advances about 1.2 degrees through 360 instead of
        // turning back.
        xDeg = engine::math::LerpAngle(transform().eulerAngles().y, around->transform().eulerAngles().y,
                                       rotationDampening * dt);
    }
    // Folding one full turn must come before the clamp: -370 becomes -10, where clamping first
    // would give the lower limit.
    if (yDeg < -360.0f) yDeg += 360.0f;
    if (yDeg > 360.0f) yDeg -= 360.0f;
    yDeg = std::clamp(yDeg, yMinLimit, yMaxLimit);
    const glm::quat rotation = engine::math::EulerToQuat({yDeg, xDeg, 0.0f});

    // Zoom is proportional to distance, so it is finer close up: scroll 0.1, dt 0.02 and rate 40
    // take 8% off, from 10 to 9.2.
    desiredDistance -= axis("Mouse ScrollWheel") * dt * zoomRate * std::abs(desiredDistance);
    desiredDistance = std::clamp(desiredDistance, minDistance, maxDistance);
    correctedDistance = desiredDistance;
    // Closes dt x zoomDampening of the gap, here 0.1, so the distance goes from 10 to 9.92 in that
    // frame.
    currentDistance = std::clamp(engine::math::Lerp(currentDistance, correctedDistance, dt * zoomDampening),
                                 minDistance, maxDistance);

    // The height is added along world up, after the rotation, so the camera looks at a point
    // targetHeight above the target at any pitch.
    const glm::vec3 position = around->transform().position() - rotation * engine::math::kForward * currentDistance +
                               glm::vec3(0.0f, targetHeight, 0.0f);
    transform().SetPositionAndRotation(position, rotation);
}

}  // namespace game
