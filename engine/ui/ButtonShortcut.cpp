/*
 * Turns an input action into a virtual press on the component's own object. Update polls the
 * action and lets a press through only after the focus and button checks; press_ carries a held
 * press from one update to the next, and OnDisable releases it.
 */
#include "engine/ui/ButtonShortcut.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void ButtonShortcut::Reflect(TypeBuilder<ButtonShortcut>& type) {
    type.Field("action", &ButtonShortcut::action).Field("hold", &ButtonShortcut::hold);
}

void ButtonShortcut::Update() {
    auto* input = engine().GetModule<InputSystem>();
    const auto* ui = engine().GetModule<UiSystem>();
    if (!input || !ui || action.empty()) return;
    // A held press is settled first, and the return keeps a new one from starting in the same
    // update. Clearing hold or action while pressed also matters: the first releases at once, the
    // second leaves Update before this point.
    if (press_.IsHeld()) {
        if (!hold || !input->GetAction(action)) press_.Release(*input);
        return;
    }
    if (!input->GetActionDown(action)) return;
    // The pad button that tapped the focused button is not also a shortcut.
    if (const auto* focus = engine().GetModule<UiFocus>(); focus && focus->SubmittedThisFrame()) return;
    const Button* button = gameObject()->GetComponent<Button>();
    if (button && (!button->IsLive() || !button->interactable())) return;
    if (!press_.Press(*ui, *input, *gameObject())) return;
    if (!hold) press_.Release(*input);
}

void ButtonShortcut::OnDisable() {
    if (auto* input = engine().GetModule<InputSystem>()) press_.Release(*input);
}

}  // namespace engine
