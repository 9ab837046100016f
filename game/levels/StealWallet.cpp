/*
 * Registers StealWallet with no fields or methods to expose.
 */
#include "game/levels/StealWallet.h"

#include "engine/core/TypeBuilder.h"

namespace game {

void StealWallet::Reflect(engine::TypeBuilder<StealWallet>&) {}

}  // namespace game
