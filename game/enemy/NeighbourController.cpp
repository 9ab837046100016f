#include "game/enemy/NeighbourController.h"

#include "engine/core/GameStatics.h"
#include "engine/core/TypeBuilder.h"

namespace game {

engine::BasicCallBack NeighbourController::OnAlert;

namespace {

// Registered as soon as the holder is linked in, like the game's other statics.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::GameStatics::RegisterReset([] { NeighbourController::OnAlert.Clear(); });
    return true;
}();

}  // namespace

void NeighbourController::Reflect(engine::TypeBuilder<NeighbourController>& type) {
    type.Field("isAlert", &NeighbourController::isAlert);
}

}  // namespace game
