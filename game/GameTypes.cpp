#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"

// player
#include "game/player/CameraFollowExample.h"
#include "game/ui/hud/ArrowLookAt.h"
// end player

namespace game {

void RegisterGameTypes(engine::TypeRegistry& registry) {
    // The game's component types are added here as their subsystems arrive; the static holders
    // (Constant, PreferenceManager, PublisherAds) are not components and need no entry.
    (void)registry;

    // player
    registry.Add<CameraFollowExample>("CameraFollowExample");
    registry.Add<ArrowLookAt>("ArrowLookAt");
    // end player
}

}  // namespace game
