/*
 * Moves door parts when a tagged walker enters or leaves the trigger. OpenDoor and CloseDoor pick
 * the motion in a fixed order, fridge, then slider, then hinged, and start tweens that take 1 s.
 * Except for the fridge, both first read isOpen on doorObj and do nothing if the door is already
 * in the wanted state; otherwise they write the new state last.
 */
#include "game/enemy/EnemyDoorInteraction.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"
#include "game/interaction/DoorManual.h"

namespace game {

namespace {

constexpr float kSwingSeconds = 1.0f;
constexpr float kSlideDistance = 1.3f;

void Turn(const engine::Handle<engine::GameObject>& part, const glm::vec3& localEuler) {
    if (engine::GameObject* object = part.Get()) engine::Tweens::RotateToLocal(*object, localEuler, kSwingSeconds);
}

void Slide(const engine::Handle<engine::GameObject>& part, const glm::vec3& localPosition) {
    if (engine::GameObject* object = part.Get()) engine::Tweens::MoveToLocal(*object, localPosition, kSwingSeconds);
}

}  // namespace

void EnemyDoorInteraction::Reflect(engine::TypeBuilder<EnemyDoorInteraction>& type) {
    type.Field("doorObj", &EnemyDoorInteraction::doorObj)
        .Field("doorPivot", &EnemyDoorInteraction::doorPivot)
        .Field("doorPivot2", &EnemyDoorInteraction::doorPivot2)
        .Field("isSlider", &EnemyDoorInteraction::isSlider)
        .Field("isFridge", &EnemyDoorInteraction::isFridge)
        .Field("isBathroom", &EnemyDoorInteraction::isBathroom);
    type.Method("OpenDoor", &EnemyDoorInteraction::OpenDoor)
        .Method("CloseDoor", &EnemyDoorInteraction::CloseDoor)
        .Method("TempClose", &EnemyDoorInteraction::TempClose)
        .Method("enableDoorCollider", &EnemyDoorInteraction::enableDoorCollider);
}

bool EnemyDoorInteraction::IsWalker(const engine::Collider& other) const {
    return other.CompareTag(Constant::TAG::ENEMY) || other.CompareTag(Constant::TAG::NPC);
}

void EnemyDoorInteraction::OnTriggerEnter(engine::Collider& other) {
    if (IsWalker(other)) OpenDoor();
}

void EnemyDoorInteraction::OnTriggerExit(engine::Collider& other) {
    if (IsWalker(other)) CloseDoor();
}

void EnemyDoorInteraction::OpenDoor() {
    if (isFridge) {
        Turn(doorPivot, {0.0f, 0.0f, -90.0f});
        return;
    }
    DoorManual* door = doorObj.Get();
    // Without a doorObj nothing blocks a repeat: each call starts the tweens again.
    if (door && door->isOpen) return;
    if (isSlider) {
        // The targets are absolute local positions, not offsets: the leaves end at x = -1.3 and x
        // = 1.3, whatever position they start from.
        Slide(doorPivot2, {-kSlideDistance, 0.0f, 0.0f});
        Slide(doorPivot, {kSlideDistance, 0.0f, 0.0f});
    } else {
        Turn(doorPivot, isBathroom ? glm::vec3(0.0f, 0.0f, 90.0f) : glm::vec3(0.0f, 90.0f, 0.0f));
        Turn(doorPivot2, {0.0f, -90.0f, 0.0f});
    }
    // Set as the motion starts, not when it ends, so a CloseDoor within that second is not turned
    // away.
    if (door) door->isOpen = true;
}

void EnemyDoorInteraction::CloseDoor() {
    if (isFridge) {
        Turn(doorPivot, {0.0f, 0.0f, 0.0f});
        return;
    }
    DoorManual* door = doorObj.Get();
    if (door && !door->isOpen) return;
    if (isSlider) {
        Slide(doorPivot2, {0.0f, 0.0f, 0.0f});
        Slide(doorPivot, {0.0f, 0.0f, 0.0f});
    } else {
        // Turn drops the tween it starts, so this leaf calls Tweens directly to attach the
        // completion callback.
        if (engine::GameObject* leaf = doorPivot.Get())
            engine::Tweens::RotateToLocal(*leaf, {0.0f, 0.0f, 0.0f}, kSwingSeconds).OnComplete("enableDoorCollider");
        Turn(doorPivot2, {0.0f, 0.0f, 0.0f});
    }
    if (door) door->isOpen = false;
}

// isOpen keeps its value, so OpenDoor still returns early on a door flagged open.
void EnemyDoorInteraction::TempClose() {
    Slide(doorPivot, {0.0f, 0.0f, 0.0f});
    Slide(doorPivot2, {0.0f, 0.0f, 0.0f});
}

// Has to exist although empty: CloseDoor names it as a string and Reflect registers it under that
// name.
void EnemyDoorInteraction::enableDoorCollider() {}

}  // namespace game
