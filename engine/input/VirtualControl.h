#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"

#include <string_view>

namespace engine {

class InputSystem;

// Base of the on-screen controls (movement stick, look pad): a UI element held by one finger
// at a time. The finger that presses it owns it until that finger lifts or the control stops
// being live (hidden or disabled), which releases it: onFingerUp is raised and the axes read 0
// until a finger presses it again. Other fingers are ignored meanwhile and go to what they press.
// Needs a RectTransform and a raycast-target graphic on its object (or a child) to be pressed.
class VirtualControl : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    static constexpr int kNoPointer = -1;

    Event<VirtualControl&> onFingerDown;
    Event<VirtualControl&> onFingerUp;

    // "Horizontal" or "Vertical"; 0 for other names.
    [[nodiscard]] virtual float GetAxis(std::string_view axisName) const = 0;
    [[nodiscard]] bool IsHeld() const { return pointerId_ != kNoPointer; }
    [[nodiscard]] int heldPointer() const { return pointerId_; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    // The control follows the finger from its first motion.
    [[nodiscard]] bool UsesDragThreshold() const override { return false; }
    void OnDisable() override;

protected:
    // The owning finger pressed at / moved to a screen point.
    virtual void OnFingerPressed(glm::vec2 screenPoint) = 0;
    virtual void OnFingerMoved(glm::vec2 screenPoint) = 0;
    virtual void OnFingerReleased() = 0;
    [[nodiscard]] const InputSystem* input() const;

private:
    void Release();

    int pointerId_ = kNoPointer;
};

}  // namespace engine
