#pragma once

#include <glm/vec2.hpp>

namespace engine {

class GameObject;
class InputSystem;
class UiSystem;

// A press of an on-screen element made for the player (a key or a gamepad button standing in
// for a finger): a pointer of its own, from InputSystem::kVirtualPointerBase up, that goes down
// at the centre of the element's rectangle and up where it went down. It goes through the input
// system like a finger, so the UI routes it as any tap (a button clicks on the release).
class VirtualPress {
public:
    VirtualPress();

    // True when a tap at the centre of OBJECT's rectangle reaches it or an element inside it:
    // it is shown and nothing drawn above it takes the tap.
    [[nodiscard]] static bool Reaches(const UiSystem& ui, const GameObject& object);
    [[nodiscard]] static glm::vec2 CenterOf(const GameObject& object);

    // Down at OBJECT's centre (nothing when it is not reachable or a press is held); true when pressed.
    bool Press(const UiSystem& ui, InputSystem& input, const GameObject& object);
    void Release(InputSystem& input);
    // Press and release in one go: a tap.
    bool Tap(const UiSystem& ui, InputSystem& input, const GameObject& object);
    [[nodiscard]] bool IsHeld() const { return held_; }

private:
    int pointer_;
    bool held_ = false;
    glm::vec2 at_{0.0f};
};

}  // namespace engine
