/*
 * Moves a camera in physics steps to the first of five spots with a clear line to the player.
 * Awake derives the ray length from the configured offset; FixedUpdate then tests the candidates
 * through ViewingPosCheck, stores the winner in newPos and eases position and rotation toward it.
 */
#include "game/player/CameraMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <glm/geometric.hpp>

namespace game {

void CameraMovement::Reflect(engine::TypeBuilder<CameraMovement>& type) {
    type.Field("smooth", &CameraMovement::smooth)
        .Field("player", &CameraMovement::player)
        .Field("relCameraPos", &CameraMovement::relCameraPos)
        .Field("relCameraPosMag", &CameraMovement::relCameraPosMag)
        .Field("newPos", &CameraMovement::newPos);
}

void CameraMovement::Awake() {
    // Recomputed from the offset whatever the field held before. An offset of (0, 3, -4) has
    // length 5 and gives 4.5, so a ray from the standard spot stops 0.5 short of the target's
    // position.
    relCameraPosMag = glm::length(relCameraPos) - 0.5f;
    // Until a clear spot is found the camera eases toward where it already is.
    newPos = transform().position();
}

bool CameraMovement::ViewingPosCheck(const glm::vec3& checkPos, const engine::GameObject& target) const {
    const glm::vec3 toTarget = target.transform().position() - checkPos;
    const auto hit = engine::Physics::Raycast(*this, checkPos, engine::math::SafeNormalize(toTarget), relCameraPosMag);
    // The ray may end before reaching the target, so hitting nothing counts as a clear view.
    if (!hit) return true;
    const engine::GameObject* struck = hit->collider ? hit->collider->gameObject() : nullptr;
    // Colliders on the target's child objects count as the target.
    return struck && (struck == &target || struck->IsChildOf(target));
}

void CameraMovement::FixedUpdate() {
    engine::GameObject* target = player.Get();
    if (!target) return;
    const glm::vec3 at = target->transform().position();
    const glm::vec3 standard = at + relCameraPos;
    const glm::vec3 overhead = at + engine::math::kUp * relCameraPosMag;
    // Order is preference: the loop stops at the first clear spot, so the camera rises no further
    // than it must. For that offset the middle candidate lies at (0, 3.75, -2) from the target.
    const glm::vec3 candidates[] = {standard, engine::math::Lerp(standard, overhead, 0.25f),
                                    engine::math::Lerp(standard, overhead, 0.5f),
                                    engine::math::Lerp(standard, overhead, 0.75f), overhead};
    for (const glm::vec3& candidate : candidates) {
        if (ViewingPosCheck(candidate, *target)) {
            newPos = candidate;
            break;
        }
    }
    // The share of the remaining gap closed in this step: 1.5 x 0.02 s = 0.03, or 3%.
    const float f = smooth * time().DeltaTime();
    transform().SetPosition(engine::math::Lerp(transform().position(), newPos, f));
    const glm::vec3 look = at - transform().position();
    // A camera sitting on the target has no direction to look in, so it keeps its rotation.
    if (glm::length(look) > 1e-5f) {
        const glm::quat wanted = engine::math::LookRotation(look, engine::math::kUp);
        transform().SetRotation(engine::math::Lerp(transform().rotation(), wanted, f));
    }
}

}  // namespace game
