/*
 * Start passes this component and level 10 to the shared helper, which holds the level check.
 */
#include "game/levels/DisableFreezer.h"

#include "game/levels/LevelScriptSupport.h"

#include "engine/core/TypeBuilder.h"

namespace game {

void DisableFreezer::Reflect(engine::TypeBuilder<DisableFreezer>&) {}

void DisableFreezer::Start() { LevelScriptSupport::SwitchOffInLevel(*this, kLevel); }

}  // namespace game
