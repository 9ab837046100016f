#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;
template <class T>
class TypeBuilder;

// A horizontal slider: a value between minValue and maxValue set by pressing or dragging across
// the element (the pointer's x over its rectangle, left = minValue). fillRect spans from the left
// edge to the value and handleRect sits on it. onValueChanged passes the new value at every
// change, by the pointer or by SetValue; writing the current value again sends nothing.
class Slider final : public Component, public PointerDownHandler, public DragHandler {
public:
    static void Reflect(TypeBuilder<Slider>& type);

    float minValue = 0.0f;
    float maxValue = 1.0f;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    bool interactable = true;
    UiEvent<float> onValueChanged;

    [[nodiscard]] float value() const { return value_; }
    // Clamped to the range.
    void SetValue(float value);
    // 0 at minValue, 1 at maxValue.
    [[nodiscard]] float normalizedValue() const;

    void OnEnable() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    [[nodiscard]] bool UsesDragThreshold() const override { return false; }

private:
    void SetFromPointer(float screenX);
    void UpdateVisuals();

    float value_ = 0.0f;
};

}  // namespace engine
