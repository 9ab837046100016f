#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Lays a door open at the level start: the first door zone (tag "Door", with a DoorManual) that
// meets this trigger swings its leaves open, and this trigger switches itself off.
class OpenDoorManually final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<OpenDoorManually>& type);

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
