/*
 * Turns a finger position, or the keyboard axes, into a stick deflection within the unit circle.
 * The finger callbacks store the deflection when the finger moves; Deflection chooses between it
 * and the keys at each query, and both GetAxis and the handle's position follow from that choice.
 */
#include "engine/input/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

// Only longer vectors are scaled, which also avoids dividing by zero. Two keys giving (1, 1)
// become about (0.71, 0.71), so diagonals are no stronger.
glm::vec2 ClampToUnitCircle(glm::vec2 v) {
    const float length = glm::length(v);
    return length > 1.0f ? v / length : v;
}

}  // namespace

void Joystick::Reflect(TypeBuilder<Joystick>& type) {
    type.Field("useKeyboard", &Joystick::useKeyboard).Field("handle", &Joystick::handle);
}

glm::vec2 Joystick::CenterOnScreen() const {
    const RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    return rt ? rt->ScreenRect().center() : glm::vec2(0.0f);
}

float Joystick::RadiusOnScreen() const {
    const RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return 0.0f;
    const Rect r = rt->ScreenRect();
    return 0.5f * std::min(r.width, r.height);
}

void Joystick::OnFingerPressed(glm::vec2 screenPoint) { OnFingerMoved(screenPoint); }

void Joystick::OnFingerMoved(glm::vec2 screenPoint) {
    const float radius = RadiusOnScreen();
    // With a radius of 50, a finger 100 pixels right of the centre gives (2, 0), cut to (1, 0). A
    // missing or empty rectangle has radius 0 and reads as no deflection.
    fingerDeflection_ = radius > 0.0f ? ClampToUnitCircle((screenPoint - CenterOnScreen()) / radius) : glm::vec2(0.0f);
}

void Joystick::OnFingerReleased() { fingerDeflection_ = glm::vec2(0.0f); }

glm::vec2 Joystick::Deflection() const {
    if (!IsLive()) return glm::vec2(0.0f);
    // A holding finger wins over the keys even at the exact centre, where it reads zero.
    if (IsHeld()) return fingerDeflection_;
    if (!useKeyboard) return glm::vec2(0.0f);
    const InputSystem* in = input();
    if (!in) return glm::vec2(0.0f);
    return ClampToUnitCircle(glm::vec2(in->GetAxis("Horizontal"), in->GetAxis("Vertical")));
}

float Joystick::GetAxis(std::string_view axisName) const {
    if (axisName == "Horizontal") return Deflection().x;
    if (axisName == "Vertical") return Deflection().y;
    return 0.0f;
}

void Joystick::LateUpdate() {
    RectTransform* knob = handle.Get();
    const RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    if (!knob || !rt) return;
    const glm::vec2 size = rt->size();
    // Travel uses the rectangle's own size, not its screen radius: 100 by 80 allows 40. Zero
    // deflection returns the handle to its anchor.
    knob->SetAnchoredPosition(Deflection() * (0.5f * std::min(size.x, size.y)));
}

}  // namespace engine
