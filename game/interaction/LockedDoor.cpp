/*
 * Registers LockedDoor on top of Interactable and adds no fields itself.
 */
#include "game/interaction/LockedDoor.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void LockedDoor::Reflect(engine::TypeBuilder<LockedDoor>& type) { type.Base<Interactable>(); }

}  // namespace game
