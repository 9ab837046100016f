/*
 * Switches the Lock sign on at the player's entry; there is no exit handler, so it stays on when
 * the player leaves.
 */
#include "game/interaction/EnableLock.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "game/core/Constant.h"

namespace game {

void EnableLock::Reflect(engine::TypeBuilder<EnableLock>& type) { type.Field("Lock", &EnableLock::Lock); }

void EnableLock::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER)) return;
    if (engine::GameObject* sign = Lock.Get()) sign->SetActive(true);
}

}  // namespace game
