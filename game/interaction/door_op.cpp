/*
 * Turns one assigned object with a local rotation tween; the target is absolute, so a second call
 * still ends at 90 degrees.
 */
#include "game/interaction/door_op.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace game {

void door_op::Reflect(engine::TypeBuilder<door_op>& type) {
    type.Field("door", &door_op::door);
    type.Method("open", &door_op::open);
}

void door_op::open() {
    if (engine::GameObject* leaf = door.Get()) engine::Tweens::RotateToLocal(*leaf, {0.0f, 90.0f, 0.0f}, 1.0f);
}

}  // namespace game
