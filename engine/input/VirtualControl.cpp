/*
 * Keeps track of the pointer that owns a control: a press claims a free one, events from other
 * pointers are dropped, and both lifting and disabling end the hold through Release.
 */
#include "engine/input/VirtualControl.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine {

const InputSystem* VirtualControl::input() const { return engine().GetModule<InputSystem>(); }

void VirtualControl::OnPointerDown(const PointerEventData& event) {
    if (IsHeld()) return;
    pointerId_ = event.pointerId;
    OnFingerPressed(event.position);
    onFingerDown.Invoke(*this);
}

void VirtualControl::OnDrag(const PointerEventData& event) {
    if (event.pointerId != pointerId_) return;
    OnFingerMoved(event.position);
}

void VirtualControl::OnPointerUp(const PointerEventData& event) {
    if (event.pointerId != pointerId_) return;
    Release();
}

void VirtualControl::OnDisable() {
    if (IsHeld()) Release();
}

void VirtualControl::Release() {
    // Cleared first, so the hook and the listeners already see IsHeld() as false.
    pointerId_ = kNoPointer;
    OnFingerReleased();
    onFingerUp.Invoke(*this);
}

}  // namespace engine
