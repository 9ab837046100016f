/*
 * Registers the ease curves by name; the numbers must match the EaseType enumerators.
 */
#include "game/environment/EaseType.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void RegisterEaseType(engine::TypeRegistry& registry) {
    registry.AddEnum<EaseType>("EaseType", {{"Linear", 0}, {"EaseInQuad", 1}, {"EaseOutQuad", 2}});
}

}  // namespace game
