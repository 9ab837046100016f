#pragma once

#include "engine/input/VirtualControl.h"

#include <glm/vec2.hpp>

#include <string_view>

namespace testing_support {

// An on-screen control whose axes the test sets directly; finger notifications are raised with
// PressFinger / LiftFinger. Stands in for the stick and the look pad, which the game reads only
// through GetAxis and the two notifications.
class AxisControl final : public engine::VirtualControl {
public:
    glm::vec2 axes{0.0f};

    [[nodiscard]] float GetAxis(std::string_view axisName) const override {
        if (axisName == "Horizontal") return axes.x;
        if (axisName == "Vertical") return axes.y;
        return 0.0f;
    }
    void PressFinger() { onFingerDown.Invoke(*this); }
    void LiftFinger() { onFingerUp.Invoke(*this); }

protected:
    void OnFingerPressed(glm::vec2) override {}
    void OnFingerMoved(glm::vec2) override {}
    void OnFingerReleased() override {}
};

}  // namespace testing_support
