#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around the collider's centre; the largest axis of the object's scale scales it.
class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    SphereCollider() {
        SetShapeFields(&radius, static_cast<std::size_t>(reinterpret_cast<const char*>(&radius + 1) -
                                                    reinterpret_cast<const char*>(&radius)));
    }
    static void Reflect(TypeBuilder<SphereCollider>& type);

    // Applies from the next physics step.
    void SetRadius(float value);

    [[nodiscard]] ColliderShape LocalShape() const override;
};

}  // namespace engine
