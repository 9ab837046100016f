/*
 * Registers the type without fields, since the mask has none.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

void RectMask::Reflect(TypeBuilder<RectMask>&) {}

}  // namespace engine
