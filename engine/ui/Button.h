#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

template <class T>
class TypeBuilder;

// A clickable element. A click is a press and a release by the same pointer on this live,
// interactable button; it raises onClick (scene-bound calls, then run-time listeners). A button
// that is not interactable ignores presses and tints its target graphic (by default the graphic
// on its own object) with disabledColor; pressedColor shows while held.
class Button final : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    static void Reflect(TypeBuilder<Button>& type);

    UiEvent<> onClick;
    Handle<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    [[nodiscard]] bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    [[nodiscard]] bool IsPressed() const { return pressed_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

private:
    [[nodiscard]] Graphic* Target() const;
    void ApplyTint();

    bool interactable_ = true;
    bool pressed_ = false;
    int pressPointer_ = -1;
};

}  // namespace engine
