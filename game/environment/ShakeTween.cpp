/*
 * Starts a scale shake on each enable, with strength, duration and looping taken from the
 * reflected fields.
 */
#include "game/environment/ShakeTween.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace game {

void ShakeTween::Reflect(engine::TypeBuilder<ShakeTween>& type) {
    type.Field("StartPos", &ShakeTween::StartPos)
        .Field("EndPos", &ShakeTween::EndPos)
        .Field("EaseType", &ShakeTween::EaseType)
        .Field("loopType", &ShakeTween::loopType)
        .Field("time", &ShakeTween::time);
}

void ShakeTween::OnEnable() {
    // Despite its name, StartPos acts as a strength and not a place: the default shakes x, y and z
    // by 0.1 alike.
    auto tween = engine::Tweens::ShakeScale(*gameObject(), StartPos, time);
    if (loopType != engine::LoopType::None) tween.SetLoops(-1, loopType);
}

}  // namespace game
