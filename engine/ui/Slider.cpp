/*
 * Turns a pointer's horizontal position into a value and shows it by anchoring two rectangles.
 * Presses and drags share one path into SetValue, which stores the clamped value, moves the
 * visuals and then notifies listeners. Enabling refreshes the visuals without notifying.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiReflection.h"

#include <algorithm>

namespace engine {

void Slider::Reflect(TypeBuilder<Slider>& type) {
    type.Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("value", &Slider::value_)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("interactable", &Slider::interactable)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

float Slider::normalizedValue() const {
    // An empty range would otherwise divide by zero.
    if (maxValue == minValue) return 0.0f;
    return math::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetValue(float value) {
    // std::clamp needs lo <= hi, and minValue may be the larger of the two.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    const float clamped = std::clamp(value, lo, hi);
    if (clamped == value_) {
        // The range or the rects may have changed even though the value did not.
        UpdateVisuals();
        return;
    }
    value_ = clamped;
    UpdateVisuals();
    onValueChanged.Invoke(value_);
}

void Slider::OnEnable() { UpdateVisuals(); }

void Slider::OnPointerDown(const PointerEventData& event) { SetFromPointer(event.position.x); }

void Slider::OnDrag(const PointerEventData& event) { SetFromPointer(event.position.x); }

void Slider::SetFromPointer(float screenX) {
    if (!interactable) return;
    const RectTransform* own = gameObject()->GetComponent<RectTransform>();
    if (!own) return;
    const Rect screen = own->ScreenRect();
    if (screen.width <= 0.0f) return;
    const float t = math::Clamp01((screenX - screen.x) / screen.width);
    // With a range of 10 to 20, x = 150 on a rectangle spanning 100 to 300 gives t = 0.25 and the
    // value 12.5.
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        // With no size delta the anchors alone set the size, so the fill follows its parent's
        // width.
        fill->SetAnchors(glm::vec2(0.0f, 0.0f), glm::vec2(t, 1.0f));
        fill->SetSizeDelta(glm::vec2(0.0f, 0.0f));
        fill->SetAnchoredPosition(glm::vec2(0.0f, 0.0f));
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->SetAnchors(glm::vec2(t, 0.5f), glm::vec2(t, 0.5f));
        handle->SetAnchoredPosition(glm::vec2(0.0f, 0.0f));
    }
}

}  // namespace engine
