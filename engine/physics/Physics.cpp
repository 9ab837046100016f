/*
 * Forwards ray casts to the physics system registered with the calling component's engine. Both
 * casts look the system up on each call and return an empty result when there is none.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

const PhysicsSystem* Physics::SystemOf(const Component& from) {
    if (const PhysicsSystem* system = from.engine().GetModule<PhysicsSystem>()) return system;
    // Scripts cast every frame: one line per process.
    static bool warned = false;
    // The flag is shared by both kinds of cast and by every engine in the process, so the message
    // names only the first component that cast without a system.
    if (!warned) {
        warned = true;
        Log::Warning(from.Describe() + ": ray cast without a PhysicsSystem in the engine finds nothing");
    }
    return nullptr;
}

std::optional<RaycastHit> Physics::Raycast(const Component& from, const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, std::uint32_t layerMask) {
    const PhysicsSystem* system = SystemOf(from);
    if (!system) return std::nullopt;
    return system->Raycast(origin, direction, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Component& from, const glm::vec3& origin,
                                            const glm::vec3& direction, float maxDistance, std::uint32_t layerMask) {
    const PhysicsSystem* system = SystemOf(from);
    if (!system) return {};
    return system->RaycastAll(origin, direction, maxDistance, layerMask);
}

}  // namespace engine
