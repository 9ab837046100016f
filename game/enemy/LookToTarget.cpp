#include "game/enemy/LookToTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void LookToTarget::Reflect(engine::TypeBuilder<LookToTarget>& type) {
    type.Field("targetToLook", &LookToTarget::targetToLook);
}

void LookToTarget::Update() {
    if (const engine::GameObject* target = targetToLook.Get()) transform().LookAt(target->transform().position());
}

}  // namespace game
