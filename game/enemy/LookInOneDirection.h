#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Turns its object toward targetToLook every frame, keeping only the heading (rotation (0, y, 0));
// unset, the player's camera rig (tagged "PlayerCam", taken at start).
class LookInOneDirection final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LookInOneDirection>& type);

    engine::Handle<engine::GameObject> targetToLook;

    void Start() override;
    void Update() override;
};

}  // namespace game
