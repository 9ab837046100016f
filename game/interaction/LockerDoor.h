#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A locker that opens as the player walks up: when a collider tagged "Player" enters this
// trigger, the object named "LockerDoor" turns to world yaw -90 over 2 s at a steady pace.
class LockerDoor final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LockerDoor>& type);

    engine::Handle<engine::GameObject> lockerDoor;  // found by name when created

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
