/*
 * Hides the joystick through the HUD on activation; despite the name, time keeps running and
 * nothing here shows the controls again.
 */
#include "game/levels/StopTime.h"

#include "game/enemy/ReactionSupport.h"
#include "game/ui/hud/HUD.h"

#include "engine/core/TypeBuilder.h"

namespace game {

void StopTime::Reflect(engine::TypeBuilder<StopTime>&) {}

void StopTime::OnEnable() {
    if (HUD* hud = ReactionSupport::Hud(*this)) ReactionSupport::SetShown(hud->joyStickControl, false);
}

}  // namespace game
