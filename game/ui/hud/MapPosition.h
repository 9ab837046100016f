#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A map marker: after every frame's movement it stands at target's x and z (keeping its own
// height) and turns to target's yaw.
class MapPosition final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<MapPosition>& type);

    engine::Handle<engine::GameObject> target;

    void LateUpdate() override;
};

}  // namespace game
