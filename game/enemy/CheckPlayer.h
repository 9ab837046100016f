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

// Whether the player's camera rig (tagged "PlayerCam") is inside this trigger; entering while
// `burger` is set and hidden wins the level.
class CheckPlayer final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CheckPlayer>& type);

    bool IsPlayer = true;
    engine::Handle<engine::GameObject> burger;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
