/*
 * Registers OnThroneTrap with EnemyInteraction as base, whose fields it uses unchanged.
 */
#include "game/levels/OnThroneTrap.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void OnThroneTrap::Reflect(engine::TypeBuilder<OnThroneTrap>& type) { type.Base<EnemyInteraction>(); }

}  // namespace game
