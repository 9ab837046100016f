/*
 * Opens a garage door in two steps joined by a timer: OnEnable shows the tool and schedules
 * OpenGate, which picks a door, opens it and switches this object off. Because the opener ends
 * inactive, it can be enabled again for another door.
 */
#include "game/interaction/ApplyObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "game/interaction/DoorManual.h"
#include "game/interaction/OpenDoor.h"

namespace game {

namespace {

constexpr float kOpenDelay = 2.5f;
constexpr const char* kGarageDoorTag = "GarrageDoor";
constexpr const char* kMainGarageDoorTag = "MainGarrageDoor";

bool ActiveSelf(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* o = object.Get();
    return o && o->activeSelf();
}

}  // namespace

void ApplyObject::Reflect(engine::TypeBuilder<ApplyObject>& type) {
    type.Field("Object", &ApplyObject::Object)
        .Field("Door1", &ApplyObject::Door1)
        .Field("Door2", &ApplyObject::Door2)
        .Field("Doorlock", &ApplyObject::Doorlock);
    // OnEnable passes this name to Invoke, so the two strings must stay the same.
    type.Method("OpenGate", &ApplyObject::OpenGate);
}

void ApplyObject::OnEnable() {
    if (engine::GameObject* object = Object.Get()) object->SetActive(true);
    Invoke("OpenGate", kOpenDelay);
}

void ApplyObject::OpenGate() {
    if (engine::GameObject* object = Object.Get()) object->SetActive(false);
    // Door1 wins when both are active. With Door1 inactive and Door2 active the tag is
    // MainGarrageDoor; with neither it is null and no door is touched.
    const char* tag = ActiveSelf(Door1) ? kGarageDoorTag : ActiveSelf(Door2) ? kMainGarageDoorTag : nullptr;
    if (!tag) {
        gameObject()->SetActive(false);
        return;
    }
    // If nothing carries the tag, the padlock stays and only the opener switches off.
    if (engine::GameObject* lock = scene().FindWithTag(tag)) {
        if (auto* swing = lock->GetComponent<OpenDoor>()) swing->DoorTrigger();
        if (engine::GameObject* padlock = Doorlock.Get()) padlock->SetActive(false);
        if (auto* door = lock->GetComponentInParent<DoorManual>()) {
            door->isClosedDoor = false;
            door->isOpen = true;
        }
        engine::Log::Info(Describe() + ": opened " + lock->Path());
        lock->SetActive(false);
    }
    gameObject()->SetActive(false);
}

}  // namespace game
