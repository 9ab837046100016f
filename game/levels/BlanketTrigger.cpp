/*
 * Turns the enemy's arrival in a trigger zone into a shared event and a delayed level win.
 */
#include "game/levels/BlanketTrigger.h"

#include "game/core/Constant.h"
#include "game/enemy/ReactionSupport.h"
#include "game/ui/hud/HUD.h"

#include "engine/core/Log.h"
#include "engine/core/GameStatics.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {

// Initialised for its side effect: the event is static and outlives a scene, so its listeners have
// to be dropped on a game reset.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::GameStatics::RegisterReset([] { BlanketTrigger::OnReachedAtRoom.Clear(); });
    return true;
}();

}  // namespace

engine::BasicCallBack BlanketTrigger::OnReachedAtRoom;

void BlanketTrigger::Reflect(engine::TypeBuilder<BlanketTrigger>& type) { type.Field("mHud", &BlanketTrigger::mHud); }

void BlanketTrigger::Start() {
    if (!mHud.Get()) mHud = ReactionSupport::Hud(*this);
}

void BlanketTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::ENEMY)) return;
    engine::Log::Info(Describe() + ": the enemy reached the bed");
    OnReachedAtRoom.Invoke();
    // Invoked on the HUD, so the pending call belongs to the HUD and not to this trigger.
    if (HUD* hud = mHud.Get()) hud->Invoke("ShowLevelWin", kWinSeconds);
}

}  // namespace game
