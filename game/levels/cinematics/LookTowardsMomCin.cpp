/*
 * Turns its object toward the target's current position on each update, and leaves the rotation as
 * it is while the target handle is empty.
 */
#include "game/levels/cinematics/LookTowardsMomCin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void LookTowardsMomCin::Reflect(engine::TypeBuilder<LookTowardsMomCin>& type) {
    type.Field("target", &LookTowardsMomCin::target);
}

void LookTowardsMomCin::Update() {
    if (const engine::GameObject* looked = target.Get()) transform().LookAt(looked->transform().position());
}

}  // namespace game
