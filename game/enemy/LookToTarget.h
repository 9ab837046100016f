#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Turns its object to look at targetToLook every frame (unset: the player's camera
// rig, tagged "PlayerCam", taken at start).
class LookToTarget final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LookToTarget>& type);

    engine::Handle<engine::GameObject> targetToLook;

    void Start() override;
    void Update() override;
};

}  // namespace game
