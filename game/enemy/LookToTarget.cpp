#include "game/enemy/LookToTarget.h"

#include "game/core/Constant.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void LookToTarget::Reflect(engine::TypeBuilder<LookToTarget>& type) {
    type.Field("targetToLook", &LookToTarget::targetToLook);
}

void LookToTarget::Start() {
    // A level template cannot name the player, a scene object: without a target the eyes follow
    // the player's view.
    if (!targetToLook.Get()) targetToLook = scene().FindWithTag(Constant::TAG::PLAYER_CAM);
}

void LookToTarget::Update() {
    if (const engine::GameObject* target = targetToLook.Get()) transform().LookAt(target->transform().position());
}

}  // namespace game
