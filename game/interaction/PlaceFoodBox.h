#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// On the player's camera rig (tagged "PlayerCam"): ThrowBox copies the FoodBox template at the
// rig's position and rotation, pushes it forward with a force of 1000 on its rigid body and logs
// the throw.
class PlaceFoodBox final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PlaceFoodBox>& type);

    engine::Handle<engine::GameObject> FoodBox;  // a template

    void ThrowBox();
};

}  // namespace game
