/*
 * Registers a component that has no fields or behaviour.
 */
#include "game/interaction/FridgeDoorScript.h"

#include "engine/core/TypeBuilder.h"

namespace game {

void FridgeDoorScript::Reflect(engine::TypeBuilder<FridgeDoorScript>& type) { (void)type; }

}  // namespace game
