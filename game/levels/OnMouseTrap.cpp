/*
 * Registers OnMouseTrap for reflection with EnemyInteraction as its base and no added fields.
 */
#include "game/levels/OnMouseTrap.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void OnMouseTrap::Reflect(engine::TypeBuilder<OnMouseTrap>& type) { type.Base<EnemyInteraction>(); }

}  // namespace game
