/*
 * Looks up one door object by name in Awake and swings it when the player enters the trigger.
 */
#include "game/interaction/LockerDoor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"

namespace game {

namespace {
constexpr const char* kLockerDoorName = "LockerDoor";
constexpr float kOpenYaw = -90.0f;
constexpr float kOpenSeconds = 2.0f;
}  // namespace

void LockerDoor::Reflect(engine::TypeBuilder<LockerDoor>& type) { type.Field("lockerDoor", &LockerDoor::lockerDoor); }

void LockerDoor::Awake() { lockerDoor = scene().Find(kLockerDoorName); }

void LockerDoor::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER)) return;
    engine::GameObject* door = lockerDoor.Get();
    if (!door) return;
    glm::vec3 target = door->transform().eulerAngles();
    // Only yaw is replaced, so the target keeps the door's present pitch and roll. It is an
    // absolute angle, so a second entry aims at -90 again instead of turning the door further.
    target.y = kOpenYaw;
    engine::Tweens::RotateTo(*door, target, kOpenSeconds).SetEase(engine::Ease::Linear);
}

}  // namespace game
