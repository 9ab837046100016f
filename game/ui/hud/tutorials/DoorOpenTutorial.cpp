/*
 * Registers the marker type with no fields or methods to reflect.
 */
#include "game/ui/hud/tutorials/DoorOpenTutorial.h"

#include "engine/core/TypeBuilder.h"

namespace game {

void DoorOpenTutorial::Reflect(engine::TypeBuilder<DoorOpenTutorial>& type) { (void)type; }

}  // namespace game
