#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

#include <glm/vec3.hpp>

namespace engine {

// A box (in its object's axes, which must not be turned) that sky light does not reach: the
// renderer lights no surface inside it with directional lights (the moon), and draws no
// directional shadow map while the view is inside one. Boxes are axis-aligned in world space.
class IndoorVolume final : public Component {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    static void Reflect(TypeBuilder<IndoorVolume>& type);
};

}  // namespace engine
