#pragma once

#include "engine/core/EngineModule.h"
#include "engine/core/Handle.h"
#include "engine/ui/VirtualPress.h"

#include <cstdint>
#include <vector>

namespace engine {

class Button;
class Engine;
class GameObject;

// Gamepad focus for the on-screen buttons: the d-pad ("pad up" ... "pad right") moves the focus
// to the nearest reachable button in that direction (a live, interactable button that a tap at
// its centre would reach, so a popup's buttons while it is open), "pad a" taps the focused button,
// and a ring is drawn around it. While a popup covers the view and the gamepad is the player's
// last device, the focus goes to a button of it by itself (the one nearest the screen's centre).
// Using touch or the mouse hides the focus. Runs after the UiSystem.
class UiFocus final : public EngineModule {
public:
    static constexpr const char* kSubmitButton = "pad a";
    // Enter presses the focused button too (keyboard play).
    static constexpr const char* kSubmitKey = "return";

    void OnAdded(Engine& engine) override;
    void OnInput() override;
    void OnGui() override;
    void OnSceneUnloading() override { focused_ = nullptr; }

    [[nodiscard]] GameObject* Focused() const;
    void SetFocus(GameObject* object);
    // "pad a" tapped the focused button in this frame's input phase (a shortcut on the same
    // button must not act on it again).
    [[nodiscard]] bool SubmittedThisFrame() const;
    // Something other than an on-screen control (stick, look pad) takes a tap at the screen's
    // centre: a popup or a menu is over the view.
    [[nodiscard]] bool PopupOpen() const;
    // Every button the focus can go to now.
    [[nodiscard]] std::vector<GameObject*> Candidates() const;
    // Moves the focus to the next (direction +1) or previous (-1) reachable button inside GROUP,
    // left to right, wrapping; from outside the group it goes to the first (or last). Nothing
    // when the group has no reachable button.
    void CycleWithin(const GameObject& group, int direction);

private:
    [[nodiscard]] GameObject* Nearest(GameObject* from, int dx, int dy) const;

    Engine* engine_ = nullptr;
    Handle<GameObject> focused_;
    VirtualPress press_;
    long long submittedFrame_ = -1;
};

}  // namespace engine
