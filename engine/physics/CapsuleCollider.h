#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around the collider's centre: `height` is its total length, caps included, along
// the object's axis `direction` (0 = x, 1 = y, 2 = z; other values count as y); a height below twice the radius makes
// a sphere. The radius is scaled by the larger of the two other axes' scale.
class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    CapsuleCollider() {
        SetShapeFields(&radius, static_cast<std::size_t>(reinterpret_cast<const char*>(&direction + 1) -
                                                    reinterpret_cast<const char*>(&radius)));
    }
    static void Reflect(TypeBuilder<CapsuleCollider>& type);

    // Apply from the next physics step.
    void SetRadius(float value);
    void SetHeight(float value);
    void SetDirection(int value);

    [[nodiscard]] ColliderShape LocalShape() const override;

protected:
    [[nodiscard]] glm::quat ShapeTurn() const override;
};

}  // namespace engine
