/*
 * Starts a local-space move tween on each enable, with target, duration, easing and looping taken
 * from the reflected fields.
 */
#include "game/environment/MoveTween.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace game {

void MoveTween::Reflect(engine::TypeBuilder<MoveTween>& type) {
    type.Field("StartPos", &MoveTween::StartPos)
        .Field("EndPos", &MoveTween::EndPos)
        .Field("EaseType", &MoveTween::EaseType)
        .Field("loopType", &MoveTween::loopType)
        .Field("time", &MoveTween::time);
}

// Nothing here puts the object back at StartPos, so enabling it again after a finished move finds
// it at EndPos already, unless something else has moved it.
void MoveTween::OnEnable() {
    auto tween = engine::Tweens::MoveToLocal(*gameObject(), EndPos, time).SetEase(EaseType);
    if (loopType != engine::LoopType::None) tween.SetLoops(-1, loopType);
}

}  // namespace game
