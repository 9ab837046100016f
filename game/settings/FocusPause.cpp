/*
 * Forwards an engine pause to the HUD, which is looked up each time so that no pointer outlives
 * its scene.
 */
#include "game/settings/FocusPause.h"

#include "game/settings/GameSettings.h"
#include "game/ui/hud/HUD.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace game {

void FocusPause::OnPause() {
    if (!engine_ || !GameSettings::IsOn(GameSettings::kPauseWhenUnfocused)) return;
    HUD* hud = engine_->scene().FindObjectOfType<HUD>();
    if (hud && hud->CanPause()) hud->OnPausePressed();
}

}  // namespace game
