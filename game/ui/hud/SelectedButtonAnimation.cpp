/*
 * Launches a single scale tween at start and keeps no handle to it.
 */
#include "game/ui/hud/SelectedButtonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {
constexpr float kScale = 1.2f;
constexpr float kSpeed = 2.0f;
}  // namespace

void SelectedButtonAnimation::Reflect(engine::TypeBuilder<SelectedButtonAnimation>& type) { (void)type; }

void SelectedButtonAnimation::Start() {
    // Speed-based makes kSpeed a rate and not a duration, so a larger gap to kScale takes longer.
    engine::Tweens::ScaleTo(*gameObject(), glm::vec3(kScale), kSpeed).SetSpeedBased().SetEase(engine::Ease::Linear);
}

}  // namespace game
