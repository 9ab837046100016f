/*
 * Keeps its object turned toward mTarget, about the vertical axis only.
 */
#include "game/ui/hud/ArrowLookAt.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void ArrowLookAt::Reflect(engine::TypeBuilder<ArrowLookAt>& type) { type.Field("mTarget", &ArrowLookAt::mTarget); }

void ArrowLookAt::LateUpdate() {
    engine::Transform& pose = transform();
    pose.LookAt(mTarget);
    const glm::vec3 euler = pose.eulerAngles();
    // Dropping pitch and roll keeps the arrow level when the target is higher or lower.
    pose.SetEulerAngles(glm::vec3(0.0f, euler.y, 0.0f));
}

}  // namespace game
