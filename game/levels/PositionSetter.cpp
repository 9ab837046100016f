/*
 * Copies the target's position in LateUpdate, leaving rotation and scale alone.
 */
#include "game/levels/PositionSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void PositionSetter::Reflect(engine::TypeBuilder<PositionSetter>& type) { type.Field("target", &PositionSetter::target); }

void PositionSetter::LateUpdate() {
    // With no target the object stays where it last was.
    if (const engine::GameObject* followed = target.Get()) transform().SetPosition(followed->transform().position());
}

}  // namespace game
