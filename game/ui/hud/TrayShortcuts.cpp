/*
 * Turns wheel movement and the tray actions into at most one focus step per frame over the slots
 * under tray, and does nothing while the input module, the focus module or the tray is absent.
 */
#include "game/ui/hud/TrayShortcuts.h"

#include "game/settings/KeyBindings.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiFocus.h"

namespace game {

void TrayShortcuts::Reflect(engine::TypeBuilder<TrayShortcuts>& type) { type.Field("tray", &TrayShortcuts::tray); }

void TrayShortcuts::Update() {
    const auto* input = engine().GetModule<engine::InputSystem>();
    auto* focus = engine().GetModule<engine::UiFocus>();
    engine::GameObject* slots = tray.Get();
    if (!input || !focus || !slots) return;
    const float wheel = input->GetAxis("Mouse ScrollWheel");
    // Scrolling up (away) goes left, as a hotbar does.
    int direction = 0;
    if (input->GetActionDown(KeyBindings::kTrayNext) || wheel < 0.0f) direction = 1;
    // Tested second, so previous wins when both directions are asked for in the same frame.
    if (input->GetActionDown(KeyBindings::kTrayPrevious) || wheel > 0.0f) direction = -1;
    if (direction != 0) focus->CycleWithin(*slots, direction);
}

}  // namespace game
