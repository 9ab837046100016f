/*
 * Switches an entering enemy to its idle animation; other colliders are ignored, and so is an
 * enemy whose collider object carries no EnemyAnimationController itself.
 */
#include "game/enemy/VandalizeAnimationChange.h"

#include "game/core/Constant.h"
#include "game/enemy/EnemyAnimationController.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void VandalizeAnimationChange::Reflect(engine::TypeBuilder<VandalizeAnimationChange>&) {}

void VandalizeAnimationChange::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::ENEMY)) return;
    if (auto* animation = other.gameObject()->GetComponent<EnemyAnimationController>())
        animation->ChnageAnimationState(Enemy_States::IDLE);
}

}  // namespace game
