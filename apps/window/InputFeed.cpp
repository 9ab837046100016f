/*
 * Translates platform events into calls on the input system, dropping those the game should not
 * see. The main switch is whether the mouse is captured: then its movement arrives as relative
 * motion and its clicks are dropped, while touches pass through as before.
 */
#include "apps/window/InputFeed.h"

#include "engine/input/InputSystem.h"

namespace hushhouse {

using engine::PlatformEvent;

// Only reads the capture state, so the owner must update it before feeding the events it should
// apply to.
void InputFeed::Feed(const PlatformEvent& event, engine::InputSystem& input) const {
    // The input kit's mouse pointer is the left button only.
    const bool otherMouseButton = !event.touch && event.button != 0;
    switch (event.type) {
        case PlatformEvent::Type::PointerDown:
            // A captured mouse looks; its clicks would land wherever the hidden cursor rests.
            if (otherMouseButton || (mouseCaptured_ && !event.touch)) {
                return;
            }
            input.PushPointerDown(event.pointerId, event.position.x, event.position.y);
            return;
        case PlatformEvent::Type::PointerMove:
            if (mouseCaptured_ && !event.touch) {
                // A captured cursor has no useful position, so the distance moved is passed on
                // instead.
                input.PushMouseMotion(event.delta.x, event.delta.y);
                return;
            }
            input.PushPointerMove(event.pointerId, event.position.x, event.position.y);
            return;
        case PlatformEvent::Type::PointerUp:
            // The same test as for PointerDown, so a button whose press was dropped does not send
            // a lone release.
            if (otherMouseButton || (mouseCaptured_ && !event.touch)) {
                return;
            }
            input.PushPointerUp(event.pointerId, event.position.x, event.position.y);
            return;
        case PlatformEvent::Type::KeyDown:
            // A held key is one press: "went down this frame" must not repeat.
            if (event.repeat || event.key.empty()) {
                return;
            }
            input.PushKeyDown(event.key);
            return;
        case PlatformEvent::Type::KeyUp:
            if (event.key.empty()) {
                return;
            }
            input.PushKeyUp(event.key);
            return;
        case PlatformEvent::Type::Wheel:
            // Purely sideways scrolling has y at 0 and is dropped.
            if (event.wheel.y != 0.0f) {
                input.PushWheel(event.wheel.y);
            }
            return;
        case PlatformEvent::Type::GamepadAxis:
            input.PushGamepadAxis(event.key, event.axisValue);
            return;
        case PlatformEvent::Type::GamepadsChanged:
            input.SetGamepadCount(event.gamepads);
            return;
        // Listed by name without a default, so a compiler can warn when a new event type is not
        // handled here.
        case PlatformEvent::Type::Text:
        case PlatformEvent::Type::Resized:
        case PlatformEvent::Type::FocusLost:
        case PlatformEvent::Type::FocusGained:
        case PlatformEvent::Type::QuitRequested:
            return;
    }
}

}  // namespace hushhouse
