/*
 * Registers the cake field on top of DoorManual's reflected data, adding no behaviour.
 */
#include "game/interaction/OpenFridge.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void OpenFridge::Reflect(engine::TypeBuilder<OpenFridge>& type) { type.Base<DoorManual>().Field("cake", &OpenFridge::cake); }

}  // namespace game
