#pragma once

#include "engine/platform/PlatformEvent.h"

namespace engine {
class InputSystem;
}

namespace hushhouse {

// Hands the window's input events to the engine's input kit, one event at a time in arrival
// order: the left mouse button and every finger as pointers (other mouse buttons press nothing),
// keys without their auto-repeats, the vertical wheel. With the mouse captured, mouse motion
// counts as look motion ("Mouse X" / "Mouse Y") and moves no pointer. Window events (resize,
// focus, quit) are not input and are left to the caller.
class InputFeed {
public:
    explicit InputFeed(bool mouseCaptured = false) : mouseCaptured_(mouseCaptured) {}

    void SetMouseCaptured(bool captured) { mouseCaptured_ = captured; }
    [[nodiscard]] bool MouseCaptured() const { return mouseCaptured_; }

    void Feed(const engine::PlatformEvent& event, engine::InputSystem& input) const;

private:
    bool mouseCaptured_ = false;
};

}  // namespace hushhouse
