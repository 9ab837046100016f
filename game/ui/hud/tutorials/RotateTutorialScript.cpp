/*
 * Reflects no fields or methods; the cast only silences the unused-parameter warning.
 */
#include "game/ui/hud/tutorials/RotateTutorialScript.h"

#include "engine/core/TypeBuilder.h"

namespace game {

void RotateTutorialScript::Reflect(engine::TypeBuilder<RotateTutorialScript>& type) { (void)type; }

}  // namespace game
