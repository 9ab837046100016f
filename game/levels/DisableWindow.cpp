/*
 * Joins a level check at start with a clean-up on disable, so the switch-off in level 3 hides the
 * pop-up as well.
 */
#include "game/levels/DisableWindow.h"

#include "game/enemy/ReactionSupport.h"
#include "game/levels/LevelScriptSupport.h"

#include "engine/core/TypeBuilder.h"

namespace game {

void DisableWindow::Reflect(engine::TypeBuilder<DisableWindow>& type) {
    type.Field("ConfirmationPopUp", &DisableWindow::ConfirmationPopUp);
}

void DisableWindow::Start() { LevelScriptSupport::SwitchOffInLevel(*this, kLevel); }

void DisableWindow::OnDisable() { ReactionSupport::SetShown(ConfirmationPopUp, false); }

}  // namespace game
