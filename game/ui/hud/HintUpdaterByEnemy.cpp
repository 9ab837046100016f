/*
 * Swaps only the tag that the inherited trigger handling compares against, so progress is marked
 * by an enemy's entry.
 */
#include "game/ui/hud/HintUpdaterByEnemy.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/Constant.h"

namespace game {

void HintUpdaterByEnemy::Reflect(engine::TypeBuilder<HintUpdaterByEnemy>& type) { type.Base<HintUpdater>(); }

const char* HintUpdaterByEnemy::EnteringTag() const { return Constant::TAG::ENEMY; }

}  // namespace game
