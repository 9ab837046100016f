/*
 * Start hands the level number to the shared helper; the number is a registered field, so it can
 * differ from object to object.
 */
#include "game/levels/DisableObject.h"

#include "game/levels/LevelScriptSupport.h"

#include "engine/core/TypeBuilder.h"

namespace game {

void DisableObject::Reflect(engine::TypeBuilder<DisableObject>& type) {
    type.Field("levelNumber", &DisableObject::levelNumber);
}

void DisableObject::Start() { LevelScriptSupport::SwitchOffInLevel(*this, levelNumber); }

}  // namespace game
