/*
 * Turns pointer drags into rotation of the object. Update first checks that the drag counts, then
 * either adds a yaw step or rebuilds the whole local rotation from the tilt accumulated in
 * rotationY and the current yaw.
 */
#include "game/player/MouseLook2.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace game {

void MouseLook2::Reflect(engine::TypeBuilder<MouseLook2>& type) {
    type.Field("axes", &MouseLook2::axes)
        .Field("sensitivityX", &MouseLook2::sensitivityX)
        .Field("sensitivityY", &MouseLook2::sensitivityY)
        .Field("minimumX", &MouseLook2::minimumX)
        .Field("maximumX", &MouseLook2::maximumX)
        .Field("minimumY", &MouseLook2::minimumY)
        .Field("maximumY", &MouseLook2::maximumY)
        .Field("rotationY", &MouseLook2::rotationY);
}

void MouseLook2::RegisterEnums(engine::TypeRegistry& registry) {
    registry.AddEnum<RotationAxes>("RotationAxes", {{"MouseXAndY", 0}, {"MouseX", 1}, {"MouseY", 2}});
}

void MouseLook2::Awake() {
    // Without the freeze, physics contacts could turn a dynamic body against the angles set in
    // Update.
    if (auto* body = gameObject()->GetComponent<engine::Rigidbody>()) body->SetFreezeRotation(true);
}

void MouseLook2::Update() {
    auto* input = engine().GetModule<engine::InputSystem>();
    if (!input || !input->PrimaryPointerHeld()) return;
    if (auto* ui = engine().GetModule<engine::UiSystem>(); ui && ui->IsPointerOverUI()) return;
    const float mouseX = input->GetAxis("Mouse X");
    const float mouseY = input->GetAxis("Mouse Y");
    engine::Transform& pose = transform();
    if (axes == RotationAxes::MouseX) {
        pose.Rotate({0.0f, mouseX * sensitivityX, 0.0f});
        return;
    }
    // The tilt is summed and clamped in the field: at 58, a mouseY of 1 with sensitivity 5 gives
    // 63, held at 60, and the pitch written below is -60.
    rotationY = std::clamp(rotationY + mouseY * sensitivityY, minimumY, maximumY);
    // Yaw is read back from the pose, so MouseY mode keeps the present heading.
    const float yaw = pose.localEulerAngles().y + (axes == RotationAxes::MouseXAndY ? mouseX * sensitivityX : 0.0f);
    pose.SetLocalEulerAngles({-rotationY, yaw, 0.0f});
}

}  // namespace game
