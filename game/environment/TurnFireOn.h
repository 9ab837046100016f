#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// The fire trap springs when it is enabled: the door of the object tagged "Trap" closes (its
// OpenDoor's DoorTriggerClose; skipped when no object has that tag) and the enemy (tagged
// "Enemy") catches fire through its EnableFire.
class TurnFireOn final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<TurnFireOn>& type);

    void OnEnable() override;
};

}  // namespace game
