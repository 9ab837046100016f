/*
 * Adds only type registration on top of EnemyInteraction, whose reflection and behaviour it takes
 * over unchanged.
 */
#include "game/environment/BurningEffect.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void BurningEffect::Reflect(engine::TypeBuilder<BurningEffect>& type) { type.Base<EnemyInteraction>(); }

}  // namespace game
