/*
 * Counts taps on the fruits across all instances and passes each throw to the scene's single
 * thrower, lending it this fruit's start point and target just before the call.
 */
#include "game/levels/Fruits.h"

#include "game/enemy/ReactionSupport.h"
#include "game/interaction/ThrowStoneToObject.h"
#include "game/ui/hud/HUD.h"

#include "engine/core/Log.h"
#include "engine/core/GameStatics.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"

namespace game {

namespace {

// Initialising this constant registers the callback that returns both static values to their
// starting state; nothing reads the constant itself.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::GameStatics::RegisterReset([] { Fruits::shouldShoot = false; Fruits::Turns = 0; });
    return true;
}();

}  // namespace

bool Fruits::shouldShoot = false;
int Fruits::Turns = 0;

void Fruits::Reflect(engine::TypeBuilder<Fruits>& type) {
    type.Field("hand", &Fruits::hand).Field("startPoint", &Fruits::startPoint).Field("target", &Fruits::target);
}

void Fruits::OnMouseDown() {
    if (!shouldShoot) return;
    ReactionSupport::SetShown(hand, false);
    if (auto* thrower = scene().FindObjectOfType<ThrowStoneToObject>()) {
        thrower->startPoint = startPoint;
        thrower->targetObj = target;
        thrower->ThrowStone();
    } else {
        engine::Log::Warning(Describe() + ": no ThrowStoneToObject in the scene to throw the fruit");
    }
    // The turn counts even when no thrower was found.
    ++Turns;
    // The comparison is strict: taps one to three return here, and the fourth is the first to
    // queue the win.
    if (Turns <= kTurnsToWin) return;
    if (HUD* hud = ReactionSupport::Hud(*this)) hud->Invoke("ShowLevelWin", kWinSeconds);
}

}  // namespace game
