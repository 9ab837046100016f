#pragma once

namespace engine {
class Component;
}  // namespace engine

namespace game {

class HUD;
class PlayerController;

// What the cinematics hide while their camera has the screen and show again after: the HUD's
// objective button, item bar and hint module, and the player's on-screen joystick. A scene
// without a HUD or a player skips those pieces silently.
class CinematicSupport {
public:
    CinematicSupport() = delete;

    [[nodiscard]] static HUD* FindHud(const engine::Component& requester);
    [[nodiscard]] static PlayerController* FindPlayer(const engine::Component& requester);
    // The objective button and the item bar, and with HINTMODULE the hint module too.
    static void SetHudShown(HUD* hud, bool shown, bool hintModule);
    static void SetJoystickShown(PlayerController* player, bool shown);
};

}  // namespace game
