/*
 * The four scripted swings and the trigger all end in Swing, which gives one signed angle to the
 * left leaf and its negation to the right, and TurnLeaf then starts a separate tween for each.
 * Only OnTriggerEnter reads doorValue, to choose between opening and closing, and it flips the
 * value after starting the swing.
 */
#include "game/interaction/OpenDoor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"

namespace game {

namespace {

constexpr float kSwingSeconds = 1.0f;
constexpr float kQuarterTurn = 90.0f;

void TurnLeaf(const engine::Handle<engine::GameObject>& leaf, float yaw) {
    engine::GameObject* object = leaf.Get();
    if (!object) return;
    // The target is the yaw read now plus the turn, not a stored open or closed angle: a leaf at 0
    // given -90 heads for -90, and one at 90 heads for 0. A leaf therefore lands on a quarter turn
    // only if its previous swing has finished.
    glm::vec3 target = object->transform().eulerAngles();
    target.y += yaw;
    engine::Tweens::RotateTo(*object, target, kSwingSeconds);
}

}  // namespace

void OpenDoor::Reflect(engine::TypeBuilder<OpenDoor>& type) {
    type.Field("leftDoor", &OpenDoor::leftDoor).Field("RightDoor", &OpenDoor::RightDoor).Field("doorValue", &OpenDoor::doorValue);
    type.Method("DoorTrigger", &OpenDoor::DoorTrigger)
        .Method("DoorTriggerClose", &OpenDoor::DoorTriggerClose)
        .Method("DoorTriggerNeighbour", &OpenDoor::DoorTriggerNeighbour)
        .Method("DoorTriggerCloseNeighbour", &OpenDoor::DoorTriggerCloseNeighbour);
}

void OpenDoor::Swing(float leftTurn) const {
    TurnLeaf(leftDoor, leftTurn);
    TurnLeaf(RightDoor, -leftTurn);
}

void OpenDoor::DoorTrigger() {
    if (auto* sound = gameObject()->GetComponent<engine::AudioSource>()) sound->Play();
    Swing(-kQuarterTurn);
}

void OpenDoor::DoorTriggerClose() { Swing(kQuarterTurn); }

void OpenDoor::DoorTriggerNeighbour() { Swing(-kQuarterTurn); }

void OpenDoor::DoorTriggerCloseNeighbour() { Swing(kQuarterTurn); }

void OpenDoor::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::ENEMY)) return;
    if (doorValue == 0) {
        engine::Log::Info("OPening the door");
        DoorTriggerNeighbour();
        doorValue = 1;
    } else {
        engine::Log::Info("Closing the door");
        DoorTriggerCloseNeighbour();
        doorValue = 0;
    }
}

}  // namespace game
