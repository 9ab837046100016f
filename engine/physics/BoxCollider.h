#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` (full edge lengths) around the collider's centre, turned with its object.
class BoxCollider final : public Collider {
public:
    glm::vec3 size{1.0f};

    BoxCollider() {
        SetShapeFields(&size, static_cast<std::size_t>(reinterpret_cast<const char*>(&size + 1) -
                                                    reinterpret_cast<const char*>(&size)));
    }
    static void Reflect(TypeBuilder<BoxCollider>& type);

    // Applies from the next physics step.
    void SetSize(const glm::vec3& value);

    [[nodiscard]] ColliderShape LocalShape() const override;
};

}  // namespace engine
