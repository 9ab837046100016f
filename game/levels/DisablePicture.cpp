/*
 * Level 9 is a constant and no field is registered, so objects cannot choose another level.
 */
#include "game/levels/DisablePicture.h"

#include "game/levels/LevelScriptSupport.h"

#include "engine/core/TypeBuilder.h"

namespace game {

void DisablePicture::Reflect(engine::TypeBuilder<DisablePicture>&) {}

void DisablePicture::Start() { LevelScriptSupport::SwitchOffInLevel(*this, kLevel); }

}  // namespace game
