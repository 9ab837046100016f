#include "game/interaction/ViewTurn.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

#include <glm/geometric.hpp>

namespace game {

void TurnToward(engine::GameObject& rig, const glm::vec3& from, const glm::vec3& to, float seconds) {
    const glm::vec3 look = to - from;
    if (glm::dot(look, look) < 1e-8f) return;
    if (!rig.scene().engine().GetModule<engine::TweenSystem>()) return;
    engine::Tweens::RotateTo(rig, engine::math::QuatToEuler(engine::math::LookRotation(look)), seconds);
}

}  // namespace game
