/*
 * Registers the fields inherited from LayoutGroup and adds none of its own.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

void HorizontalLayoutGroup::Reflect(TypeBuilder<HorizontalLayoutGroup>& type) { ReflectLayoutGroup<HorizontalLayoutGroup>(type); }

}  // namespace engine
