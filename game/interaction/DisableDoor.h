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

// Locks a door from a trigger: when a collider tagged "KeyUnlockDoor" enters, the DoorManual on
// that collider's object (else on doorObject) is marked locked, so the player loses its buttons.
class DisableDoor final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DisableDoor>& type);

    engine::Handle<engine::GameObject> doorObject;
    engine::Handle<engine::GameObject> Hud;  // found when created (tag "HUD")

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
