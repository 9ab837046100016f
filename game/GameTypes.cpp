#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void RegisterGameTypes(engine::TypeRegistry& registry) {
    // The game's component types are added here as their subsystems arrive; the static holders
    // (Constant, PreferenceManager, PublisherAds) are not components and need no entry.
    (void)registry;
}

}  // namespace game
