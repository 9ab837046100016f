/*
 * Runs the base cinematic's Start, then sets the static Fruits::shouldShoot, which this class does
 * not clear again.
 */
#include "game/levels/cinematics/startFruitCinematic.h"

#include "game/levels/Fruits.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void startFruitCinematic::Reflect(engine::TypeBuilder<startFruitCinematic>& type) { type.Base<Cinematic>(); }

void startFruitCinematic::Start() {
    Cinematic::Start();
    Fruits::shouldShoot = true;
}

}  // namespace game
