/*
 * Hands its own component and the level number to a shared helper at start.
 */
#include "game/levels/DisableCloset.h"

#include "game/levels/LevelScriptSupport.h"

#include "engine/core/TypeBuilder.h"

namespace game {

void DisableCloset::Reflect(engine::TypeBuilder<DisableCloset>&) {}

void DisableCloset::Start() { LevelScriptSupport::SwitchOffInLevel(*this, kLevel); }

}  // namespace game
