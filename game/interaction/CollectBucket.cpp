/*
 * Registers the type with Interactable's reflected members and adds none of its own.
 */
#include "game/interaction/CollectBucket.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void CollectBucket::Reflect(engine::TypeBuilder<CollectBucket>& type) { type.Base<Interactable>(); }

}  // namespace game
