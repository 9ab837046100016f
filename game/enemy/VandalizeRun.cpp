/*
 * Raises a static event from Start; a reset callback registered during static initialisation
 * clears its listeners, which could otherwise outlast their objects.
 */
#include "game/enemy/VandalizeRun.h"

#include "engine/core/GameStatics.h"
#include "engine/core/TypeBuilder.h"

namespace game {

engine::BasicCallBack VandalizeRun::runAnim;

namespace {
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::GameStatics::RegisterReset([] { VandalizeRun::runAnim.Clear(); });
    return true;
}();
}  // namespace

void VandalizeRun::Reflect(engine::TypeBuilder<VandalizeRun>&) {}

void VandalizeRun::Start() {
    if (!runAnim.Empty()) runAnim.Invoke();
}

}  // namespace game
