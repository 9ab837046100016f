/*
 * Turns pointer events into clicks and keeps the target graphic's tint in step with the button's
 * state. A press records its pointer, a release clears only the pressed look, and the click must
 * come from the recorded pointer. That id therefore outlives the release.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/UiReflection.h"

namespace engine {

void Button::Reflect(TypeBuilder<Button>& type) {
    type.Field("interactable", &Button::interactable_)
        .Field("onClick", &Button::onClick)
        .Field("targetGraphic", &Button::targetGraphic)
        .Field("normalColor", &Button::normalColor)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor);
}

Graphic* Button::Target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr;
}

// Disabled wins over pressed, and pressed over normal. A button that is not live resets the
// graphic to white, so its tint does not stay behind.
void Button::ApplyTint() {
    Graphic* target = Target();
    if (!target) return;
    if (!IsLive()) {
        target->SetTint(Color::White());
        return;
    }
    target->SetTint(!interactable_ ? disabledColor : pressed_ ? pressedColor : normalColor);
}

void Button::SetInteractable(bool value) {
    interactable_ = value;
    // Forgets a held press, so enabling the button again before the release gives no click.
    if (!interactable_) {
        pressed_ = false;
        pressPointer_ = -1;
    }
    ApplyTint();
}

void Button::OnEnable() { ApplyTint(); }

void Button::OnDisable() {
    // Hidden or disabled while held: the press is forgotten, no click follows.
    pressed_ = false;
    pressPointer_ = -1;
    ApplyTint();
}

void Button::OnPointerDown(const PointerEventData& event) {
    if (pressed_) return;  // another finger holds it
    if (!interactable_) {
        // No pointer is recorded, so this press cannot become a click even if the button is
        // enabled before the release.
        pressPointer_ = -1;
        return;
    }
    pressed_ = true;
    pressPointer_ = event.pointerId;
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData& event) {
    if (!pressed_ || event.pointerId != pressPointer_) return;
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEventData& event) {
    if (!interactable_ || !IsLive() || event.pointerId != pressPointer_) return;
    // Cleared before the listeners run, so one press gives at most one click.
    pressPointer_ = -1;
    onClick.Invoke();
}

}  // namespace engine
