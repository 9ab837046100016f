#pragma once

#include "engine/core/Handle.h"
#include "engine/input/VirtualControl.h"

#include <glm/vec2.hpp>

namespace engine {

template <class T>
class TypeBuilder;
class RectTransform;

// The movement stick. Axes "Horizontal" / "Vertical" read the deflection of the finger from the
// centre of the stick's rectangle, divided by the stick radius (half the rectangle's smaller
// side) and kept within the unit circle: -1..1, positive right and up on screen; exactly 0 while
// no finger holds it. With useKeyboard, WASD / arrow keys deflect it too while no finger does.
// Reads 0 while not live. `handle`, when set, is moved to show the deflection.
class Joystick final : public VirtualControl {
public:
    static void Reflect(TypeBuilder<Joystick>& type);

    bool useKeyboard = true;
    Handle<RectTransform> handle;

    [[nodiscard]] float GetAxis(std::string_view axisName) const override;
    [[nodiscard]] glm::vec2 Deflection() const;
    // Screen pixels.
    [[nodiscard]] glm::vec2 CenterOnScreen() const;
    [[nodiscard]] float RadiusOnScreen() const;

    void LateUpdate() override;

protected:
    void OnFingerPressed(glm::vec2 screenPoint) override;
    void OnFingerMoved(glm::vec2 screenPoint) override;
    void OnFingerReleased() override;

private:
    glm::vec2 fingerDeflection_{0.0f};
};

}  // namespace engine
