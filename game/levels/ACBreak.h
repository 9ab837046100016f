#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The air-conditioner giving way, each time it is activated: the rotation of `AC` becomes the
// quaternion (x - 10, y, z, 0) built from its current one's x, y, z (normalised).
class ACBreak final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ACBreak>& type);

    engine::Handle<engine::GameObject> AC;

    void OnEnable() override;
};

}  // namespace game
