/*
 * Tracks whether the player's camera rig is in the trigger, and checks on entry whether the level
 * is won.
 */
#include "game/enemy/CheckPlayer.h"

#include "game/core/Constant.h"
#include "game/enemy/ReactionSupport.h"
#include "game/ui/hud/HUD.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void CheckPlayer::Reflect(engine::TypeBuilder<CheckPlayer>& type) {
    type.Field("IsPlayer", &CheckPlayer::IsPlayer).Field("burger", &CheckPlayer::burger);
}

void CheckPlayer::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER_CAM)) return;
    IsPlayer = true;
    // An unset burger never wins. The test runs on entry alone, so if the burger is hidden while
    // the player is already inside, the win waits for the next entry.
    const engine::GameObject* item = burger.Get();
    if (!item || item->activeSelf()) return;
    if (HUD* hud = ReactionSupport::Hud(*this)) hud->ShowLevelWin();
}

void CheckPlayer::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER_CAM)) return;
    IsPlayer = false;
}

}  // namespace game
