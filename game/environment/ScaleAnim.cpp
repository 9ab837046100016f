/*
 * Starts an endless scale pulse on each enable, its strength picked by the object's name.
 */
#include "game/environment/ScaleAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace game {

void ScaleAnim::Reflect(engine::TypeBuilder<ScaleAnim>& type) { (void)type; }

void ScaleAnim::OnEnable() {
    // The match is exact: "Play" peaks at 1.05, while "play" or "Play2" peaks at 1.2.
    const float x = gameObject()->name() == "Play" ? 1.05f : 1.2f;
    engine::Tweens::ScaleTo(*gameObject(), {x, x, 1.0f}, 0.4f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::PingPong);
}

}  // namespace game
