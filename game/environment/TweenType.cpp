/*
 * Registers the play modes by name; the numbers must match the enum's values.
 */
#include "game/environment/TweenType.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void RegisterTweenType(engine::TypeRegistry& registry) {
    registry.AddEnum<TweenType>("TweenType", {{"Once", 0}, {"Loop", 1}, {"PingPong", 2}});
}

}  // namespace game
