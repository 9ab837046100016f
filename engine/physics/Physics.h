#pragma once

#include "engine/physics/PhysicsSystem.h"

namespace engine {

// Ray casts for game code, through the PhysicsSystem of the engine that runs `from`. Without a
// system they find nothing and warn once.
class Physics {
public:
    [[nodiscard]] static std::optional<RaycastHit> Raycast(const Component& from, const glm::vec3& origin,
                                                           const glm::vec3& direction,
                                                           float maxDistance = kInfiniteDistance,
                                                           std::uint32_t layerMask = Layers::kDefaultRaycastMask);
    [[nodiscard]] static std::vector<RaycastHit> RaycastAll(const Component& from, const glm::vec3& origin,
                                                            const glm::vec3& direction,
                                                            float maxDistance = kInfiniteDistance,
                                                            std::uint32_t layerMask = Layers::kDefaultRaycastMask);

private:
    [[nodiscard]] static const PhysicsSystem* SystemOf(const Component& from);
};

}  // namespace engine
