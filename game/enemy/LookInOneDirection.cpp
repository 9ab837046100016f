#include "game/enemy/LookInOneDirection.h"

#include "game/core/Constant.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void LookInOneDirection::Reflect(engine::TypeBuilder<LookInOneDirection>& type) {
    type.Field("targetToLook", &LookInOneDirection::targetToLook);
}

void LookInOneDirection::Start() {
    // A level template cannot name the player, a scene object: without a target the eyes follow
    // the player's view.
    if (!targetToLook.Get()) targetToLook = scene().FindWithTag(Constant::TAG::PLAYER_CAM);
}

void LookInOneDirection::Update() {
    const engine::GameObject* target = targetToLook.Get();
    if (!target) return;
    transform().LookAt(target->transform().position());
    transform().SetEulerAngles({0.0f, transform().eulerAngles().y, 0.0f});
}

}  // namespace game
