/*
 * Decides from the current time scale, look pad and popup state whether the mouse should be
 * captured, keeping nothing between calls.
 */
#include "game/settings/MouseLook.h"

#include "game/player/CameraFollowExample.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/VirtualControl.h"
#include "engine/ui/UiFocus.h"

namespace game {

bool MouseLook::Wanted(engine::Engine& engine) {
    if (engine.time().TimeScale() <= 0.0f) return false;
    const CameraFollowExample* look = engine.scene().FindObjectOfType<CameraFollowExample>();
    const engine::VirtualControl* pad = look ? look->RotateJoystick.Get() : nullptr;
    if (!pad || !pad->IsLive()) return false;
    const auto* focus = engine.GetModule<engine::UiFocus>();
    // Without a focus module no popup can be reported, so capture is allowed.
    return !focus || !focus->PopupOpen();
}

}  // namespace game
