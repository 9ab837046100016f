/*
 * Reacts to an enemy entering the trigger by hiding a separate object; nothing here shows it
 * again, and other tags are ignored.
 */
#include "game/levels/DisableShower.h"

#include "game/core/Constant.h"
#include "game/enemy/ReactionSupport.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void DisableShower::Reflect(engine::TypeBuilder<DisableShower>& type) { type.Field("Shower", &DisableShower::Shower); }

void DisableShower::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::ENEMY)) return;
    ReactionSupport::SetShown(Shower, false);
}

}  // namespace game
