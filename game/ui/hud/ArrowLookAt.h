#pragma once

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// The direction guide's arrow: after every frame's movement it turns its object to face mTarget
// (a world point, written by the player's path guide), keeping only the yaw.
class ArrowLookAt final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ArrowLookAt>& type);

    glm::vec3 mTarget{0.0f};

    void LateUpdate() override;
};

}  // namespace game
