/*
 * Hands reflection of the class to the shared ReflectLayoutGroup, adding nothing itself.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

void VerticalLayoutGroup::Reflect(TypeBuilder<VerticalLayoutGroup>& type) { ReflectLayoutGroup<VerticalLayoutGroup>(type); }

}  // namespace engine
