/*
 * Follows the target by copying values and not by parenting, so the target's height, pitch and
 * roll do not reach the marker.
 */
#include "game/ui/hud/MapPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void MapPosition::Reflect(engine::TypeBuilder<MapPosition>& type) { type.Field("target", &MapPosition::target); }

void MapPosition::LateUpdate() {
    const engine::GameObject* followed = target.Get();
    // Without a target the marker keeps its last position and heading.
    if (!followed) return;
    engine::Transform& own = transform();
    const glm::vec3 at = followed->transform().position();
    own.SetPosition({at.x, own.position().y, at.z});
    own.SetEulerAngles({0.0f, followed->transform().eulerAngles().y, 0.0f});
}

}  // namespace game
