#include "game/interaction/ViewTurn.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace game {

void TurnToward(engine::GameObject& rig, const glm::vec3& from, const glm::vec3& to, float seconds) {
    const glm::vec3 look = to - from;
    if (glm::dot(look, look) < 1e-8f) return;
    if (!rig.scene().engine().GetModule<engine::TweenSystem>()) return;
    // An upright target (no roll) whatever the rig's pose; a point straight above or below keeps
    // the way the rig faces instead of swinging it round to an arbitrary yaw.
    const float flat = glm::length(glm::vec2(look.x, look.z));
    const float yaw = flat > 1e-4f * glm::length(look) ? glm::degrees(std::atan2(look.x, look.z))
                                                       : engine::math::ToYawPitch(rig.transform().rotation()).yaw;
    const float pitch = glm::degrees(std::atan2(-look.y, flat));
    engine::Tweens::RotateTo(rig, {engine::math::Repeat(pitch, 360.0f), engine::math::Repeat(yaw, 360.0f), 0.0f}, seconds);
}

}  // namespace game
