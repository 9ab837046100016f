/*
 * Registers SprayPaint with Interactable as its base, adding no fields.
 */
#include "game/levels/SprayPaint.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void SprayPaint::Reflect(engine::TypeBuilder<SprayPaint>& type) { type.Base<Interactable>(); }

}  // namespace game
