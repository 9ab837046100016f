/*
 * Registers the two fields of the group by name and adds no behaviour.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha).Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace engine
