/*
 * Exchanges one group of birds for another in a single call, with no timer or state of its own;
 * the method is registered by name so that an event can reach it.
 */
#include "game/levels/cinematics/BirdsEggCinematic.h"

#include "game/enemy/ReactionSupport.h"

#include "engine/core/TypeBuilder.h"

namespace game {

void BirdsEggCinematic::Reflect(engine::TypeBuilder<BirdsEggCinematic>& type) {
    type.Field("sittedBirds", &BirdsEggCinematic::sittedBirds)
        .Field("flyingBirds", &BirdsEggCinematic::flyingBirds)
        .Method("EnableFlyingBirds", &BirdsEggCinematic::EnableFlyingBirds);
}

void BirdsEggCinematic::EnableFlyingBirds() {
    ReactionSupport::SetShown(sittedBirds, false);
    ReactionSupport::SetShown(flyingBirds, true);
}

}  // namespace game
