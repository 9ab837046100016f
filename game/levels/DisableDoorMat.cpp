/*
 * The fixed level 8 goes to the shared switch-off helper in Start, with no per-object setting.
 */
#include "game/levels/DisableDoorMat.h"

#include "game/levels/LevelScriptSupport.h"

#include "engine/core/TypeBuilder.h"

namespace game {

void DisableDoorMat::Reflect(engine::TypeBuilder<DisableDoorMat>&) {}

void DisableDoorMat::Start() { LevelScriptSupport::SwitchOffInLevel(*this, kLevel); }

}  // namespace game
