/*
 * Finds the HUD and the player in the requester's scene and switches their on-screen pieces. The
 * lookups may give null, which both setters accept, so callers can pass a result straight on.
 */
#include "game/levels/cinematics/CinematicSupport.h"

#include "game/enemy/ReactionSupport.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/HUD.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace game {

HUD* CinematicSupport::FindHud(const engine::Component& requester) { return requester.scene().FindObjectOfType<HUD>(); }

PlayerController* CinematicSupport::FindPlayer(const engine::Component& requester) {
    return requester.scene().FindObjectOfType<PlayerController>();
}

void CinematicSupport::SetHudShown(HUD* hud, bool shown, bool hintModule) {
    if (!hud) return;
    ReactionSupport::SetShown(hud->ShowObjectivebtn, shown);
    ReactionSupport::SetShown(hud->HUDITems, shown);
    // With hintModule false HintMod keeps the state it had, so a caller that leaves it out when
    // hiding leaves it out when showing too.
    if (hintModule) ReactionSupport::SetShown(hud->HintMod, shown);
}

void CinematicSupport::SetJoystickShown(PlayerController* player, bool shown) {
    if (player) ReactionSupport::SetShown(player->myCNControl, shown);
}

}  // namespace game
