/*
 * Starts one endless rotation tween and leaves the turning to it.
 */
#include "game/environment/Spinner.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace game {

void Spinner::Reflect(engine::TypeBuilder<Spinner>& type) { (void)type; }

void Spinner::Start() {
    // Whole turns end in the pose they began in, so with linear easing each restart is seamless;
    // -10 turns in 10 s is one turn per second.
    engine::Tweens::RotateBy(*gameObject(), {0, 0, -10}, 10.0f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace game
