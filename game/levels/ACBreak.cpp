#include "game/levels/ACBreak.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void ACBreak::Reflect(engine::TypeBuilder<ACBreak>& type) { type.Field("AC", &ACBreak::AC); }

void ACBreak::OnEnable() {
    engine::GameObject* ac = AC.Get();
    if (!ac) return;
    const glm::quat q = ac->transform().rotation();
    ac->transform().SetRotation(engine::math::FromComponents(q.x - 10.0f, q.y, q.z, 0.0f));
}

}  // namespace game
