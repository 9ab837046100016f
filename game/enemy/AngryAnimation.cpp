/*
 * Delays the enemy's attack animation: enabling the component queues a call by name, and that call
 * looks up the enemy only when it fires.
 */
#include "game/enemy/AngryAnimation.h"

#include "game/core/Constant.h"
#include "game/enemy/EnemyAnimationController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"

namespace game {

namespace {
constexpr float kAngryDelaySeconds = 5.0f;
}

void AngryAnimation::Reflect(engine::TypeBuilder<AngryAnimation>& type) {
    type.Method("SetEnemyAttack", &AngryAnimation::SetEnemyAttack);
}

void AngryAnimation::OnEnable() {
    // The string has to match the method name registered in Reflect.
    Invoke("SetEnemyAttack", kAngryDelaySeconds);
}

void AngryAnimation::SetEnemyAttack() {
    engine::GameObject* enemy = scene().FindWithTag(Constant::TAG::ENEMY);
    if (!enemy) return;
    if (auto* animation = enemy->GetComponent<EnemyAnimationController>()) animation->ChnageAnimationState(Enemy_States::Attack);
}

}  // namespace game
