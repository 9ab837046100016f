/*
 * Registers a component that has no fields, methods or behaviour to expose.
 */
#include "game/environment/tes.h"

#include "engine/core/TypeBuilder.h"

namespace game {

void tes::Reflect(engine::TypeBuilder<tes>& type) { (void)type; }

}  // namespace game
