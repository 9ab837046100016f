/*
 * Starts one endless rotation tween and leaves the turning to the tween module.
 */
#include "game/environment/ContinuousRotation.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace game {

void ContinuousRotation::Reflect(engine::TypeBuilder<ContinuousRotation>& type) { (void)type; }

void ContinuousRotation::Start() {
    // Whole turns end where they began, so Restart shows no jump, and linear easing holds one turn
    // per 10 s.
    engine::Tweens::RotateBy(*gameObject(), {0, -10, 0}, 100.0f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace game
